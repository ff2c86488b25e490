#include "Orvane/Roadmap/RoadmapConnection.h"

#include "Orvane/Roadmap/RoadmapClient.h"
#include "Orvane/Roadmap/RoadmapModel.h"

#include <QPointer>

#include <memory>

namespace orvane {

RoadmapConnection::RoadmapConnection(Context context, QObject* parent) : QObject(parent), context_(std::move(context)) {}

RoadmapConnection::~RoadmapConnection() = default;

std::optional<QUrl> RoadmapConnection::trustedServer() {
    const std::string address = context_.serverAddress ? context_.serverAddress() : std::string();
    if (address.empty() || !context_.identityKey) return std::nullopt;
    const QUrl server(QString::fromStdString(address), QUrl::StrictMode);
    // The identity key rides in every request body: only https, or plain http that never leaves
    // this computer, may carry it.
    if (!RoadmapClient::isTrustedServer(server)) {
        if (context_.logError) context_.logError("Roadmap server refused: it is neither https nor on this computer");
        return std::nullopt;
    }
    return server;
}

RoadmapAccess RoadmapConnection::access() {
    if (!trustedServer()) return RoadmapAccess::unavailable;
    if (key_) return RoadmapAccess::ready;
    // Quietly: the caller is drawing what this answers.
    if (!keyAsked_) startKeyAsk();
    return keyAsking_ ? RoadmapAccess::askingKey : RoadmapAccess::noKey;
}

void RoadmapConnection::askKey() {
    if (startKeyAsk()) emit changed();
}

bool RoadmapConnection::startKeyAsk() {
    if (keyAsking_ || key_ || !context_.identityKey) return false;
    keyAsked_ = keyAsking_ = true;
    // The keyring may show a prompt and wait for the person as long as it likes.
    QPointer<RoadmapConnection> self(this);
    context_.onKeyringWorker([ask = context_.identityKey, self] {
        auto key = std::make_shared<std::optional<std::string>>(ask());
        QMetaObject::invokeMethod(
            self.data(), [self, key] { if (self) self->keyArrived(std::move(*key)); }, Qt::QueuedConnection);
    });
    return true;
}

void RoadmapConnection::keyArrived(std::optional<std::string> key) {
    keyAsking_ = false;
    key_ = std::move(key);
    emit changed();
}

RoadmapModel* RoadmapConnection::model() {
    const auto server = trustedServer();
    if (!server || !key_) return nullptr;
    // A model for another address would keep talking to the old one.
    if (model_ && model_->client().server() == *server) return model_;
    if (model_) model_->deleteLater();
    model_ = new RoadmapModel(RoadmapClient(*server, *key_, context_.language ? context_.language() : std::string()),
                              context_.noteContact, this);
    return model_;
}

} // namespace orvane
