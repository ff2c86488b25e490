#pragma once
#include <QByteArray>
#include <QObject>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class QSoundEffect;

namespace orvane {

// The application's own short sounds ("Pop", "Tink", "Glass", "Ping"), made here as 16-bit mono WAV data (no sound
// file comes from elsewhere), written into `folder` the first time each plays and played through
// Qt Multimedia. A desktop without a sound device plays nothing, which is no failure. Main thread only.
class SoundEffects final : public QObject {
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;
    // How long the end waits at most for sounds still loading (milliseconds).
    static constexpr int loadingWait = 2000;

    explicit SoundEffects(std::filesystem::path folder);
    ~SoundEffects() override;

    // The WAV file of a sound; none for a name it does not have.
    static std::optional<QByteArray> wav(std::string_view name);

    // Plays the sound at a volume of 0 … 1; false when it has no sound of that name or its file
    // cannot be written.
    bool play(const std::string& name, double volume);

private:
    QSoundEffect* effect(const std::string& name);

    std::filesystem::path folder_;
    std::map<std::string, QSoundEffect*> effects_;
};

} // namespace orvane
