#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Rules/CaptureRule.h"
#include "OrvaneCore/Rules/RuleTemplate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// The words rules are shown in: the titles of every kind and value a rule row offers, the three
// templates, and the one-line summary of a rule (its conditions, an arrow, its actions). Each text
// is one translation with a placeholder for every value; titles, strip names and application names
// go in as they are. Main thread (application names come from the installed entries).
namespace orvane::RuleTitles {

using StripName = std::function<QString(const Strip&)>;

QString title(RuleCondition::Field field);
QString title(RuleAction::Field field);
QString title(ContentTag tag);
QString title(RuleSource source);
QString title(RuleKind kind);
QString title(RuleExpiry expiry);
QString title(const RuleWake& wake);
QString title(RuleTemplate which);

// The name rules show for an application: its installed name, else the known applications' name,
// else "Figma" for the design application's id, else the id.
QString ruleAppName(const std::string& id);

// "a", "a or b", "a, b or c".
QString alternativesText(const QStringList& items);

QString summary(const RuleCondition& condition);
// `strips`: the strips a strip action can name; a strip not among them reads as deleted.
QString summary(const RuleAction& action, const std::vector<Strip>& strips, const StripName& stripName);
// Conditions joined by " · ", then " → ", then actions joined by ", "; nothing added or dropped
// for empty lists.
QString summary(const CaptureRule& rule, const std::vector<Strip>& strips, const StripName& stripName);

// The name the rules' views give a strip: "Main Strip" for the main one, else its own name.
QString stripDisplayName(const Strip& strip);

} // namespace orvane::RuleTitles
