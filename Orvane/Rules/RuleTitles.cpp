/*
 * Turns the parts of a capture rule into the translated words that stand for them. The summary of
 * a whole rule is built from the summaries of its conditions and actions, and these put titles,
 * application names, strip names and typed words into translated phrases. Application names are
 * looked up through ruleAppName, while a strip's name comes from a function the caller passes in.
 * Nothing is cached here, so the words follow the translation installed at the time of the call.
 */
#include "Orvane/Rules/RuleTitles.h"

#include "Orvane/Settings/ApplicationNames.h"
#include "OrvaneCore/Rules/RuleText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>

namespace orvane::RuleTitles {

namespace {

// The bytes are read as UTF-8, which is what fromStdString expects; text in another encoding would
// come out garbled.
QString qtext(const std::string& text) { return QString::fromStdString(text); }

// The last component of a folder path as typed, as a file manager names the folder.
QString folderDisplayName(const std::string& typed) {
    // Slashes at the end must go first, since filename() of a path ending in one is empty. So
    // "/home/me/Invoices//" becomes "/home/me/Invoices" and reads as "Invoices". The loop stops at
    // one character, which keeps "/" from becoming empty.
    std::string path = typed;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::string name = std::filesystem::path(path).filename().string();
    // The root folder has no last component, so "/" is shown as "/" itself; an empty path gives an
    // empty text.
    return qtext(name.empty() ? path : name);
}

} // namespace

// Context, source text and the note in the third argument together are the key of a translation:
// changing one of them makes Qt miss the stored translation and show the source text. They are
// literals in each call because Qt's extraction tool reads them from the source.
QString title(RuleCondition::Field field) {
    switch (field) {
    case RuleCondition::Field::app:
        return QCoreApplication::translate("Rules", "App",
                                           "Rule condition: the app in front when the capture was taken");
    case RuleCondition::Field::text:
        return QCoreApplication::translate("Rules", "Text Contains",
                                           "Rule condition: words in the image's recognized text");
    case RuleCondition::Field::tag:
        return QCoreApplication::translate("Rules", "Label",
                                           "Rule condition: the automatic content label (code, chat…)");
    case RuleCondition::Field::source:
        return QCoreApplication::translate("Rules", "Source",
                                           "Rule condition: screenshot, clipboard, watched folder or shelf");
    case RuleCondition::Field::kind:
        return QCoreApplication::translate("Rules", "Kind", "Rule condition: image, video or file");
    case RuleCondition::Field::secret:
        return QCoreApplication::translate(
            "Rules", "Has a Secret",
            "Rule condition: the text holds a password, private key or access token");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers
    // that check for it can warn when a new field has no title.
    return {};
}

QString title(RuleAction::Field field) {
    switch (field) {
    case RuleAction::Field::strip:
        return QCoreApplication::translate("Rules", "Move to Strip", "Rule action");
    case RuleAction::Field::pin:
        return QCoreApplication::translate("Rules", "Pin", "Rule action");
    case RuleAction::Field::folder:
        return QCoreApplication::translate("Rules", "Copy to Folder", "Rule action");
    case RuleAction::Field::expire:
        return QCoreApplication::translate("Rules", "Put Out After",
                                           "Rule action: the lantern goes to the basket after a while");
    case RuleAction::Field::snooze:
        return QCoreApplication::translate("Rules", "Light Again Later",
                                           "Rule action: the lantern is snoozed until later");
    case RuleAction::Field::shortcut:
        return QCoreApplication::translate("Rules", "Run Shortcut", "Rule action");
    case RuleAction::Field::dontHang:
        return QCoreApplication::translate("Rules", "Don’t Hang",
                                           "Rule action: keep the capture off the strip");
    }
    return {};
}

// These titles also go into the middle of a phrase: summary puts ContentTag::code into "labeled
// %1", which reads "labeled Code". A change of wording here therefore shows in the summaries too.
QString title(ContentTag tag) {
    switch (tag) {
    case ContentTag::code:
        return QCoreApplication::translate("Rules", "Code", "Content label");
    case ContentTag::chat:
        return QCoreApplication::translate("Rules", "Chat", "Content label");
    case ContentTag::chart:
        return QCoreApplication::translate("Rules", "Chart", "Content label");
    case ContentTag::document:
        return QCoreApplication::translate("Rules", "Document", "Content label");
    case ContentTag::photo:
        return QCoreApplication::translate("Rules", "Photo", "Content label");
    }
    return {};
}

QString title(RuleSource source) {
    switch (source) {
    case RuleSource::screenshot:
        return QCoreApplication::translate("Rules", "Screenshot", "Rule source: the screenshot folder");
    case RuleSource::clipboard:
        return QCoreApplication::translate("Rules", "Clipboard", "Rule source");
    case RuleSource::watchedFolder:
        return QCoreApplication::translate("Rules", "Watched Folder", "Rule source");
    case RuleSource::shelf:
        return QCoreApplication::translate("Rules", "Shelf", "Rule source: files dropped on the shelf");
    }
    return {};
}

QString title(RuleKind kind) {
    switch (kind) {
    case RuleKind::image:
        return QCoreApplication::translate("Rules", "Image", "Rule kind");
    case RuleKind::video:
        return QCoreApplication::translate("Rules", "Video", "Rule kind");
    case RuleKind::file:
        return QCoreApplication::translate("Rules", "File", "Rule kind: any other file on the shelf");
    }
    return {};
}

// The title has to read on from "put out after %1" in the action's summary as well as alone, as in
// "put out after 7 days".
QString title(RuleExpiry expiry) {
    switch (expiry) {
    case RuleExpiry::hour:
        return QCoreApplication::translate("Rules", "1 hour", "Rule: put out after");
    case RuleExpiry::day:
        return QCoreApplication::translate("Rules", "1 day", "Rule: put out after");
    case RuleExpiry::week:
        return QCoreApplication::translate("Rules", "7 days", "Rule: put out after");
    }
    return {};
}

// A wake holds either an application or a choice of time. The application is asked for first,
// because the name it needs is looked up at run time rather than being one of the fixed texts.
QString title(const RuleWake& wake) {
    if (const std::string* app = wake.appID())
        return QCoreApplication::translate("Rules", "When I open %1",
                                           "Rule: light again when an app becomes active")
            .arg(ruleAppName(*app));
    // Without an application id the wake must hold a choice, as it is dereferenced here with no
    // further test.
    switch (*wake.choice()) {
    case SnoozeChoice::inAnHour:
        return QCoreApplication::translate("Rules", "In an hour", "Rule: light again later");
    case SnoozeChoice::thisEvening:
        return QCoreApplication::translate("Rules", "This evening", "Rule: light again at 17:00 or 20:00");
    case SnoozeChoice::tomorrowMorning:
        return QCoreApplication::translate("Rules", "Tomorrow morning", "Rule: light again later");
    case SnoozeChoice::nextWeek:
        return QCoreApplication::translate("Rules", "Next Monday", "Rule: light again later");
    }
    return {};
}

QString title(RuleTemplate which) {
    switch (which) {
    case RuleTemplate::otpExpires:
        return QCoreApplication::translate("Rules", "OTP codes go out after 1 hour", "Rule template");
    case RuleTemplate::invoicesToFolder:
        return QCoreApplication::translate("Rules", "Invoices are copied to a folder", "Rule template");
    case RuleTemplate::figmaToDesign:
        return QCoreApplication::translate("Rules", "Figma captures go to the Design strip", "Rule template");
    }
    return {};
}

// The id itself coming back from appDisplayName counts as no name found. Only then is the id
// compared with those of the design application, so a name that was found wins over the literal.
// Any other unknown id is shown as it is.
QString ruleAppName(const std::string& id) {
    const std::string name = appDisplayName(id);
    const auto& figma = RuleTemplates::figmaBundleIDs();
    if (name == id && std::find(figma.begin(), figma.end(), id) != figma.end()) return QStringLiteral("Figma");
    return qtext(name);
}

// Joins all but the last item with commas and sets the last one apart with the translated "or".
// For a, b and c, head holds a and b, which become "a, b", and the result is "a, b or c"; with two
// items head is a single one and no comma appears.
QString alternativesText(const QStringList& items) {
    // An empty list has to leave before front() and back(), which need at least one item.
    if (items.isEmpty()) return {};
    if (items.size() == 1) return items.front();
    const QStringList head = items.mid(0, items.size() - 1);
    // Both values go in with a single arg call, which replaces the two placeholders in one pass.
    // With two chained calls, a "%2" typed by the user within the first value would be taken for a
    // placeholder.
    return QCoreApplication::translate("Rules", "%1 or %2", "Rule summary: one of several alternatives")
        .arg(head.join(QStringLiteral(", ")), items.back());
}

// Asks the condition for each alternative in turn; as gives a null pointer for those it does not
// hold.
QString summary(const RuleCondition& condition) {
    using C = RuleCondition;
    if (const auto* c = condition.as<C::App>()) {
        // With no application chosen there is nothing to list, so the field's own title "App"
        // stands in for the names.
        if (c->bundleIDs.empty()) return title(RuleCondition::Field::app);
        QStringList names;
        for (const std::string& id : c->bundleIDs) names << ruleAppName(id);
        return alternativesText(names);
    }
    if (const auto* c = condition.as<C::TextContains>()) {
        QStringList words;
        // Each part is trimmed and blank ones are dropped before quoting, so the parts "otp", " "
        // and " code " read as: text has “otp” or “code”.
        for (const std::string& part : RuleText::parts(c->text))
            if (const std::string word = trimmingBlanks(part); !word.empty())
                words << QStringLiteral("“%1”").arg(qtext(word));
        return QCoreApplication::translate("Rules", "text has %1", "Rule summary: text contains these words")
            .arg(alternativesText(words));
    }
    if (const auto* c = condition.as<C::Tag>())
        return QCoreApplication::translate("Rules", "labeled %1", "Rule summary: content label")
            .arg(title(c->tag));
    if (const auto* c = condition.as<C::Source>()) {
        QStringList names;
        for (RuleSource source : c->sources) names << title(source);
        return alternativesText(names);
    }
    if (const auto* c = condition.as<C::Kind>()) {
        QStringList names;
        for (RuleKind kind : c->kinds) names << title(kind);
        return alternativesText(names);
    }
    // Whatever matched none of the tests above is described as the secret condition. A new kind of
    // condition needs its own branch before this line, or it would be shown as a secret.
    return QCoreApplication::translate("Rules", "has a secret", "Rule summary");
}

// Like the conditions, the action is tried against each alternative, and the last return takes
// what remains, here "don’t hang". A new kind of action needs its branch above that.
QString summary(const RuleAction& action, const std::vector<Strip>& strips, const StripName& stripName) {
    using A = RuleAction;
    if (const auto* a = action.as<A::MoveToStrip>()) {
        // The rule keeps only the strip's id, so the name is looked up at each call and a renamed
        // strip shows its new name. stripName is called only for a strip that was found.
        const auto found = std::find_if(strips.begin(), strips.end(), [&](const Strip& s) { return s.id == a->strip; });
        const QString name = found != strips.end()
                                 ? stripName(*found)
                                 : QCoreApplication::translate("Rules", "a deleted strip",
                                                               "Rule summary: its strip was deleted");
        return QCoreApplication::translate("Rules", "move to %1", "Rule summary").arg(name);
    }
    if (const auto* a = action.as<A::CopyToFolder>())
        return QCoreApplication::translate("Rules", "copy to %1", "Rule summary: copy to a folder")
            .arg(folderDisplayName(a->path));
    if (const auto* a = action.as<A::Expire>())
        return QCoreApplication::translate("Rules", "put out after %1", "Rule summary").arg(title(a->expiry));
    // The colon lets the wake's title stand unchanged with its capital, as in "light again:
    // Tomorrow morning".
    if (const auto* a = action.as<A::Snooze>())
        return QCoreApplication::translate("Rules", "light again: %1", "Rule summary: snooze")
            .arg(title(a->wake));
    if (const auto* a = action.as<A::RunShortcut>())
        return QCoreApplication::translate("Rules", "run “%1”", "Rule summary: run a Shortcut")
            .arg(qtext(a->name));
    if (action.as<A::Pin>()) return QCoreApplication::translate("Rules", "pin", "Rule summary");
    return QCoreApplication::translate("Rules", "don’t hang", "Rule summary");
}

// Parts keep the order they have in the rule. Label code and a secret, with a move to the main
// strip and a pin, read as "labeled Code · has a secret → move to Main Strip, pin" when stripName
// is stripDisplayName. The separators are not translated.
QString summary(const CaptureRule& rule, const std::vector<Strip>& strips, const StripName& stripName) {
    QStringList conditions, actions;
    for (const RuleCondition& condition : rule.conditions) conditions << summary(condition);
    for (const RuleAction& action : rule.actions) actions << summary(action, strips, stripName);
    return conditions.join(QStringLiteral(" · ")) + QStringLiteral(" → ") + actions.join(QStringLiteral(", "));
}

// The main strip is known by its id, not its name, so its shown name follows the translation and
// the stored one is ignored.
QString stripDisplayName(const Strip& strip) {
    if (strip.id == StripID::main())
        return QCoreApplication::translate("Rules", "Main Strip", "Name of the default strip");
    return qtext(strip.name);
}

} // namespace orvane::RuleTitles
