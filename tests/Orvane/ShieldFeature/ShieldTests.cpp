/*
 * Checks what a copy hands over when a picture's recognised text contains a secret. A test hangs a
 * picture, saves an analysis for it, names the front application and copies. Ordinary copies land
 * in a vector and covered ones are read back from the Qt clipboard, so the two routes can be told
 * apart. Other tests put covered pictures on that clipboard directly, or run the one-time change
 * of the stored sensitive kinds.
 */
#include "Orvane/Hub/ToolSectionContexts.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/ShieldFeature/ShieldedClipboard.h"
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include "Orvane/Hub/HubFixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QPointer>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

const std::string apiKey = "sk-proj-abcdefghijklmnopqrstuv";

struct ShieldHub : Hub {
    // Text recognition is off, so the lines in the index are those analyze() saves, and black
    // covers give an exact colour to compare.
    explicit ShieldHub(const std::string& ini = "textRecognitionEnabled=false\nredactionStyle=black\n") : Hub(ini) {
        settings->setScrubMetadata(false);
    }
    AppController& start() {
        HubServices s = services();
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content); };
        s.frontApplication = [this] { return front; };
        s.analysis = analysisIndex;
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // One recognised line in the right half of the picture.
    void analyze(const Lantern& lantern, const std::string& line) {
        LanternAnalysis analysis{lantern.id, {}, {}, {}, Date{0}};
        // The rectangle holds fractions of the picture and spans x 0.5 to 1 and y 0.4 to 0.6, so a
        // cover must leave the left half alone.
        analysis.lines.push_back({line, Rect{0.5, 0.4, 0.5, 0.2}});
        analysisIndex->save(analysis);
    }

    std::optional<std::string> front;
    std::vector<PasteboardContent> written;
    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysisIndex = std::make_shared<SQLiteAnalysisIndex>(database);
};

QImage pastedPicture() {
    return QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG");
}

} // namespace

TEST(ShieldFeature, ACopyTowardAChatAppHoldsOnlyTheCoveredPictureAndTheMarker) {
    ShieldHub h;
    AppController& hub = h.start();
    const Lantern shot = h.hang("Key.png");
    h.analyze(shot, "OPENAI_API_KEY=" + apiKey);

    h.front = "org.telegram.desktop";
    EXPECT_EQ(hub.shield()->shieldCopy(shot), 1);
    hub.copyLantern(shot);
    EXPECT_TRUE(h.written.empty()) << "the ordinary copy is not made";
    // The list is compared whole: a file address beside the picture would let the receiving app
    // open the uncovered file.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), (QStringList{"image/png", "mellix.own"}));
    const QImage pasted = pastedPicture();
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted.pixelColor(35, 15), QColor(Qt::black)) << "the key is covered";
    EXPECT_EQ(pasted.pixelColor(5, 15), QColor(Qt::darkCyan)) << "the rest is not";

    // Design apps, the file manager and no front application get the ordinary copy.
    for (const std::optional<std::string> other : {std::optional<std::string>("com.figma.Desktop"),
                                                  std::optional<std::string>("org.gnome.Nautilus"), std::optional<std::string>()}) {
        h.front = other;
        EXPECT_FALSE(hub.shield()->shieldCopy(shot)) << other.value_or("none");
    }
    // The loop ended with no front application, so this copy is ordinary. A count of one also
    // shows that the earlier copy toward the chat app added nothing.
    hub.copyLantern(shot);
    EXPECT_EQ(h.written.size(), 1u);
}

TEST(ShieldFeature, OnlyTokensAndSecretsAreHiddenAndOnlyWhileTheShieldIsOn) {
    ShieldHub h;
    AppController& hub = h.start();
    const Lantern contact = h.hang("Contact.png");
    h.analyze(contact, "mail me at someone@example.com or +1 415 555 0100");
    const Lantern key = h.hang("Key.png");
    h.analyze(key, apiKey);
    // The target is a chat app, so the refusal below comes from the text: an email address and a
    // phone number are not hidden as secrets.
    h.front = "com.openai.chat";
    EXPECT_FALSE(hub.shield()->shieldCopy(contact));
    h.settings->setSecretShieldEnabled(false);
    EXPECT_FALSE(hub.shield()->shieldCopy(key));
    EXPECT_TRUE(hub.shield()->secretRegionsToHide(key).empty());
}

TEST(ShieldFeature, EachCoveredCopyKeepsItsOwnPictureAndAFailedRenderGivesNothing) {
    ShieldHub h;
    h.start();
    const fs::path picture = h.writeImage(h.folder / "Incoming", "Shot.png");
    // QPointer turns null when its object is deleted, which lets the test see the clipboard drop
    // this copy at the next put.
    QPointer<ShieldedCopy> first = ShieldedClipboard::put(picture, {Rect{0, 0, 1, 1}}, Redactor::Style::black);
    // Asked for before the background render: rendered at once.
    EXPECT_EQ(pastedPicture().pixelColor(1, 1), QColor(Qt::black));
    // Covers the left half alone. Column 39 lies in the right half, so it would be black if this
    // copy reused the first one's picture.
    QPointer<ShieldedCopy> second = ShieldedClipboard::put(picture, {Rect{0, 0, 0.5, 1}}, Redactor::Style::black);
    EXPECT_FALSE(first) << "the clipboard let the first copy go";
    ASSERT_TRUE(serveUntil([&] { return second && second->isRendered(); }));
    EXPECT_EQ(pastedPicture().pixelColor(39, 1), QColor(Qt::darkCyan)) << "the second copy's own covers";

    // There is no such file, so the render fails. The request then yields empty bytes, not a
    // picture without its covers.
    ShieldedClipboard::put(h.folder / "Gone.png", {Rect{0, 0, 1, 1}}, Redactor::Style::blur);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->data("image/png").isEmpty());
}

TEST(ShieldFeature, TheSecretKindJoinsOnceForThoseWhoHadTokens) {
    const struct {
        std::string stored;
        std::vector<std::string> after;
    } cases[] = {
        {"sensitiveKinds=email, token\n", {"email", "token", "secret"}},
        {"sensitiveKinds=email\n", {"email"}},
        {"sensitiveKinds=email, token\npremium.sensitiveKindsHaveSecret=true\n", {"email", "token"}},
    };
    for (const auto& c : cases) {
        Hub h(c.stored);
        ShieldFeature shield;
        shield.migrateSensitiveKinds(*h.settings);
        EXPECT_EQ(h.settings->sensitiveKinds(), c.after) << c.stored;
        // The flag is stored even where no kind was added, as in the email case. Without it, the
        // token set below would bring secret along on the next run.
        EXPECT_TRUE(h.defaults->value(ShieldFeature::migratedKey).toBool());
        // Adding tokens later never brings secrets.
        h.settings->setSensitiveKinds({"token"});
        shield.migrateSensitiveKinds(*h.settings);
        // A new object remembers nothing of the first run, so the stored flag alone must hold the
        // change back.
        ShieldFeature later;
        later.migrateSensitiveKinds(*h.settings);
        EXPECT_EQ(h.settings->sensitiveKinds(), std::vector<std::string>{"token"}) << c.stored;
    }
}

TEST(ShieldFeature, TheSettingsSectionTurnsTheShieldOffAndItsShowingAddsTheSecretKind) {
    ShieldHub h("sensitiveKinds=token\n");
    AppController& hub = h.start();
    ShieldSettingsSection section(shieldSectionContext(hub));
    section.show();
    EXPECT_EQ(h.settings->sensitiveKinds(), (std::vector<std::string>{"token", "secret"}));
    auto* row = section.findChild<ToggleRow*>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->toggle()->isChecked());
    row->toggle()->click();
    EXPECT_FALSE(h.settings->secretShieldEnabled());
}
