#include "Orvane/Translate/TranslateFeature.h"

#include "Orvane/Tools/BackgroundWork.h"
#include "Orvane/Translate/TranslationLanguageName.h"
#include "OrvaneSystem/Assistant/LineTranslator.h"

#include <QCoreApplication>
#include <QPointer>

namespace orvane {

TranslateFeature::TranslateFeature(Fetch fetch) : fetch_(std::move(fetch)) {}

TranslateFeature::TranslateFeature(Context context, Fetch fetch) : context_(std::move(context)), fetch_(std::move(fetch)) {}

bool TranslateFeature::handleKey(const QKeyEvent&, const std::optional<LanternID>& target) {
    if (!context_.translate || !target) return false;
    context_.translate(*target);
    return true;
}

void TranslateFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (context_.menuItems) context_.menuItems(menu, lantern);
}

TranslateFeature::Fetch TranslateFeature::installedLanguages() {
    return [] {
        QStringList codes;
        for (const std::string& code : LineTranslator().supportedLanguageCodes()) codes << QString::fromStdString(code);
        return codes;
    };
}

QStringList TranslateFeature::sortedLanguages(const Fetch& fetch) {
    QStringList codes = fetch();
    codes.removeDuplicates();
    return sortedByLanguageName(codes);
}

void TranslateFeature::loadLanguages() {
    if (!languages_.isEmpty() || loading_) return;
    loading_ = true;
    QPointer<TranslateFeature> self(this);
    runInBackground([self, fetch = fetch_] {
        QStringList sorted = sortedLanguages(fetch);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, sorted = std::move(sorted)] {
                if (!self) return;
                self->loading_ = false;
                self->languages_ = sorted;
                emit self->languagesChanged();
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
