#pragma once
#include <QPointer>

#include <functional>

namespace orvane {

// A value a control shows and changes, owned elsewhere (most often a field of AppSettings): the
// control reads it whenever it is drawn and hands every change to the owner, which stores it and
// applies it.
template <class T> struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

template <class T> struct SettingRef;

// A control bound to a setting by naming it: `bindSetting(settings, Setting::soundEnabled)`. It reads
// the setting, stores each change, then calls `applied` (how the rest of the application takes the new
// value up, if it does not follow the change signal). Once the settings are gone it reads the type's
// empty value and changes nothing.
template <class Settings, class T>
Binding<T> bindSetting(Settings& settings, const SettingRef<T>& setting, std::function<void()> applied = {}) {
    QPointer<Settings> held(&settings);
    return {[held, get = setting.get]() -> T { return held ? T((held.data()->*get)()) : T{}; },
            [held, set = setting.set, applied = std::move(applied)](const T& value) {
                if (!held) return;
                (held.data()->*set)(value);
                if (applied) applied();
            }};
}

} // namespace orvane
