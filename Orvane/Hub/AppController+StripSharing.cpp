// Sharing a strip with other people and joining one: the share window with its invitation link,
// who shares a strip, stopping and leaving, and the invitation link handed back to the application.
// The cloud is reached only on the cloud worker; what the user sees changes here, on the main thread.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Cloud/CloudSyncFeature.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Shared/SharedStripPickerDelegate.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "Orvane/Shared/StripShareWindow.h"
#include "OrvaneCore/Shared/SharedStripKey.h"
#include "OrvaneCore/Support/Uuid.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"
#include "cloud/Account/CloudAccount.h"
#include "cloud/Shared/SharedStripService.h"
#include "cloud/Shared/SharedStripsCloud.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace orvane {

namespace {

std::string text(const QString& translated) { return translated.toStdString(); }

// The title a share is given, as the tabs name the strip.
std::string titleOf(const Strip& strip, const QString& mainStrip) {
    return strip.id == StripID::main() ? mainStrip.toStdString() : strip.name;
}

std::optional<Strip> stripWithID(const std::vector<Strip>& strips, const StripID& id) {
    const auto found = std::find_if(strips.begin(), strips.end(), [&](const Strip& s) { return s.id == id; });
    if (found == strips.end()) return std::nullopt;
    return *found;
}

// The strip here that stands for the share: the same zone, and the same owner or the same role.
std::optional<Strip> stripOfShare(const std::vector<Strip>& strips, const SharedStripKey& key) {
    for (const Strip& strip : strips) {
        const auto held = strip.shareID ? SharedStripKey::fromShareID(*strip.shareID) : std::nullopt;
        if (held && held->zoneName == key.zoneName && (held->ownerName == key.ownerName || held->isOwner == key.isOwner))
            return strip;
    }
    return std::nullopt;
}

// The key under which this user reaches the share an invitation names.
SharedStripKey keyOf(const CloudShareMetadata& metadata) {
    if (metadata.participantRole == CloudShareParticipant::Role::owner)
        return SharedStripKey(metadata.zoneID.zoneName, SharedStripsCloud::currentUserName, true);
    return SharedStripKey(metadata.zoneID.zoneName, metadata.zoneID.ownerName, false);
}

std::optional<SharedStripError::Kind> sharedKind(const std::exception& error) {
    if (const auto* shared = dynamic_cast<const SharedStripError*>(&error)) return shared->kind();
    return std::nullopt;
}

} // namespace

void AppController::onCloudWorker(std::function<std::function<void()>()> work) {
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::cloud, [self, work = std::move(work)] {
        auto then = work();
        QMetaObject::invokeMethod(
            self.data(), [self, then = std::move(then)] { if (self && then) then(); }, Qt::QueuedConnection);
    });
}

void AppController::shareStrip(const StripID& id) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature || !feature->isAvailable) return;
    // The invitation's link carries the key that reads every capture of the strip.
    if (!ownerLets(GuardedAction::shareStrip, {}, [this, id] { shareStrip(id); })) return;
    const auto strip = stripWithID(strips_, id);
    if (!strip) return;
    if (const auto key = strip->shareID ? SharedStripKey::fromShareID(*strip->shareID) : std::nullopt)
        return showParticipants(*strip, *key);
    // A share id that does not read back is no share: a new one replaces it once it is saved.
    const SharedStripKey key(id, SharedStripsCloud::currentUserName);
    const std::string title = titleOf(*strip, hubText("Main Strip"));
    // The person asked to share through the cloud folder: as turning sync on does, that makes it
    // when it is not there yet (nothing else does, so an unmounted disk's path is never written to).
    cloudSync_->makeFolder();
    QPointer<AppController> self(this);
    // The share's own zone: one whose share stopped is never shared again, so the strip may go by another.
    auto onShare = [self, id, owner = key.ownerName](const CloudShare& share) {
        const SharedStripKey made(share.recordID.zoneID.zoneName, owner, true);
        QMetaObject::invokeMethod(
            self.data(), [self, id, made] { if (self) self->markStripShared(id, made); }, Qt::QueuedConnection);
    };
    // The invitation carries the share's key, read or made in the keyring on the cloud worker.
    onCloudWorker([this, service = feature->service(), id, key, title, onShare]() -> std::function<void()> {
        std::optional<SharedStripInvitation> invitation;
        try {
            invitation = service->itemProvider(key, title, std::nullopt, onShare);
        } catch (const std::exception& error) {
            const std::string description = error.what();
            return [this, description] { tellNotShared(description); };
        }
        if (!invitation) return {};
        return [this, invitation = *invitation, id, title] { showStripSharingPicker(invitation, id, invitation.key(), title); };
    });
}

void AppController::tellNotShared(const std::string& description) {
    logError("Could not share a strip: " + description);
    //: Alert when a strip could not be shared; %1 says why
    showAlert(hubText("The strip could not be shared: %1").arg(QString::fromStdString(description)).toStdString());
}

void AppController::showStripSharingPicker(const SharedStripInvitation& invitation, const StripID& stripID,
                                           const SharedStripKey& key, const std::string& title) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    QPointer<AppController> self(this);
    auto delegate = std::make_shared<SharedStripPickerDelegate>();
    delegate->onClose = [self] {
        if (!self) return;
        if (SharedStripsFeature* f = self->sharedStrips()) f->picker = nullptr;
        self->releaseStripHold();
        self->updateStripPresence(false);
    };
    delegate->onSaved = [self, stripID, key] {
        if (self) self->markStripShared(stripID, key);
    };
    delegate->onStopped = [self, stripID, key] {
        if (!self) return;
        if (const auto strip = stripWithID(self->strips_, stripID)) self->endShareLocally(*strip, key.isOwner, false);
    };
    if (feature->picker) feature->picker->close();
    feature->pickerDelegate = delegate;
    // The strip stays as it is while the window is up, as it does for a menu; the window itself is
    // a window of its own, wherever the strip is.
    reveal_.handle(RevealInput::contextMenu(true), uptime());

    auto* window = new StripShareWindow(QString::fromStdString(title), QString::fromStdString(invitation.link()),
                                        bool(services_.sendMail));
    feature->picker = window;
    std::weak_ptr<SharedStripPickerDelegate> weakDelegate = delegate;
    connect(window, &StripShareWindow::closed, this, [weakDelegate] {
        if (const auto d = weakDelegate.lock()) d->finished();
    });
    // Copying or sending makes the share; then the window has done its work.
    const auto share = [self, invitation, weakDelegate, window = QPointer<StripShareWindow>(window)](
                           std::function<bool()> handOut) {
        if (!self) return;
        if (window) window->setBusy(true);
        self->onCloudWorker([self, invitation, weakDelegate, window, handOut]() -> std::function<void()> {
            try {
                invitation.prepare();
            } catch (const std::exception& error) {
                const std::string description = error.what();
                return [self, weakDelegate, window, description] {
                    if (const auto d = weakDelegate.lock()) d->failedToShare(description, self->services_.logError);
                    if (window) {
                        window->setBusy(false);
                        window->showFailure(QString::fromStdString(description));
                    }
                };
            }
            return [weakDelegate, window, handOut] {
                const bool handed = handOut();
                if (const auto d = weakDelegate.lock()) d->savedShare();
                if (!window) return;
                window->setBusy(false);
                if (handed) window->close();
                //: Shown in the share window when no mail application could be started
                else window->showFailure(hubText("No e-mail application could be opened."));
            };
        });
    };
    const std::string link = invitation.link();
    window->onCopy = [self, share, link] {
        if (!self || !self->ownerLets(GuardedAction::shareStrip, {}, {})) return;
        share([self, link] {
            PasteboardContent content;
            content.text = link;
            if (self && self->services_.writePasteboard) self->services_.writePasteboard(content);
            return true;
        });
    };
    window->onMail = [self, share, link, title] {
        if (!self || !self->ownerLets(GuardedAction::shareStrip, {}, {})) return;
        share([self, link, title] {
            if (!self || !self->services_.sendMail) return false;
            // The link holds the strip's key and never goes on the mail program's command line:
            // it waits on the clipboard for the person to paste into the mail.
            PasteboardContent content;
            content.text = link;
            if (self->services_.writePasteboard) self->services_.writePasteboard(content);
            const QString name = QString::fromStdString(title);
            //: Subject of the e-mail that invites someone to a shared strip; %1 is the strip's name
            const std::string subject = hubText("Join my strip “%1” in Orvane").arg(name).toStdString();
            //: Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip's name
            const std::string body = hubText("Open the link below to join the strip “%1” in Orvane:\n\n").arg(name).toStdString();
            return self->services_.sendMail({"--subject", subject, "--body", body});
        });
    };
    // Near the pointer, on its screen, as a menu opened there would be.
    window->adjustSize();
    const QPoint pointer = QCursor::pos();
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect area = screen->availableGeometry();
        QPoint at = pointer - QPoint(window->width() / 2, 0);
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - window->width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - window->height())));
        window->move(at);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void AppController::markStripShared(const StripID& id, const SharedStripKey& key) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    const auto strip = stripWithID(strips_, id);
    if (!strip) return;
    // The window's save and the share's own callback both report one new share.
    if (strip->shareID == key.shareID()) return;
    Strip shared = *strip;
    shared.shareID = key.shareID();
    // The strip is written first: a ledger without its strip would read as a share that ended at
    // the next pass, and an owner's ended share ends it for everybody.
    try {
        if (services_.saveStrip) services_.saveStrip(shared);
    } catch (const std::exception& error) {
        logError(std::string("Sharing a strip failed: ") + error.what());
        showAlert(text(hubText("Orvane could not share this strip. %1").arg(QString::fromUtf8(error.what()))));
        return;
    }
    feature->setLedger(id.rawValue, SharedStripLedger(key));
    saveSharedLedgers();
    reloadStrips();
    refreshStripChoices();
    refreshSharedStrips();
    scheduleSharedSync(1.0);
}

void AppController::showParticipants(const Strip& strip, const SharedStripKey& key) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    auto service = feature->service();
    onCloudWorker([this, service, strip, key]() -> std::function<void()> {
        try {
            auto people = service->participants(key);
            return [this, strip, key, people] {
                if (SharedStripsFeature* f = sharedStrips()) f->setParticipants(strip.id, people);
                showParticipantsAlert(strip, key, people);
            };
        } catch (const std::exception& error) {
            if (sharedKind(error) == SharedStripError::Kind::shareEnded)
                return [this, strip, key] { endShareLocally(strip, key.isOwner, !key.isOwner); };
            // The people known last, rather than nothing.
            return [this, strip, key] {
                SharedStripsFeature* f = sharedStrips();
                if (!f) return;
                const auto people = f->participants(strip.id);
                f->setParticipants(strip.id, people);
                showParticipantsAlert(strip, key, people);
            };
        }
    });
}

void AppController::showParticipantsAlert(const Strip& strip, const SharedStripKey& key,
                                          const std::vector<SharedParticipant>& people) {
    QStringList names;
    for (const SharedParticipant& person : people) {
        if (person.isCurrentUser) continue;
        const auto displayName = person.displayName();
        const QString name = displayName ? QString::fromStdString(*displayName) : hubText("Someone");
        //: A person in the list of a shared strip who has not joined yet
        names << (person.hasAccepted ? name : hubText("%1 (invited)").arg(name));
    }
    //: %1 is the list of people, as "A, B, and C"
    std::string message = names.isEmpty() ? text(hubText("Nobody has joined yet."))
                                          : hubText("Shared with %1.").arg(QLocale().createSeparatedList(names)).toStdString();
    if (refusedCloudEntries_->concerns(key.zoneName))
        //: Added to who shares a strip when files of its share in the cloud folder were refused
        message += "\n\n" + text(hubText("Some files of this strip in the cloud folder were refused: nobody on the strip "
                                         "wrote them, or they were changed since. Orvane's log names each one."));
    const std::string title = hubText("“%1” is shared").arg(QString::fromStdString(strip.name)).toStdString();
    QPointer<AppController> self(this);
    std::vector<NonModalAlert::Button> buttons{{text(hubText("Done")), {}}};
    if (key.isOwner) {
        buttons.push_back({text(hubText("Manage People…")), [self, strip, key] { if (self) self->manageStripPeople(strip, key); }});
        buttons.push_back({text(hubText("Stop Sharing…")), [self, strip, key] { if (self) self->confirmStopSharing(strip, key); }});
    } else {
        buttons.push_back({text(hubText("Leave Strip…")), [self, strip, key] { if (self) self->confirmLeaveStrip(strip, key); }});
    }
    NonModalAlert::show(title, message, NonModalAlert::Style::informational, nullptr, std::move(buttons));
}

void AppController::manageStripPeople(const Strip& strip, const SharedStripKey& key) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    auto service = feature->service();
    const std::string title = titleOf(strip, hubText("Main Strip"));
    onCloudWorker([this, service, strip, key, title]() -> std::function<void()> {
        std::optional<SharedStripInvitation> invitation;
        try {
            if (const auto share = service->existingShare(key)) invitation = service->itemProvider(key, title, share, {});
        } catch (const std::exception&) {
        }
        if (!invitation) return [this, strip, key] { endShareLocally(strip, key.isOwner, false); };
        return [this, invitation = *invitation, strip, key, title] { showStripSharingPicker(invitation, strip.id, key, title); };
    });
}

void AppController::confirmStopSharing(const Strip& strip, const SharedStripKey& key) {
    QPointer<AppController> self(this);
    NonModalAlert::show(hubText("Stop sharing “%1”?").arg(QString::fromStdString(strip.name)).toStdString(),
                        text(hubText("The strip stays on this computer with its captures. For everyone else it goes away, and "
                             "its captures go to their basket.")),
                        NonModalAlert::Style::warning, nullptr,
                        {{text(hubText("Stop Sharing")), [self, strip, key] { if (self) self->endStripShare(strip, key); }},
                         {text(hubText("Cancel")), {}}});
}

void AppController::confirmLeaveStrip(const Strip& strip, const SharedStripKey& key) {
    QPointer<AppController> self(this);
    NonModalAlert::show(hubText("Leave “%1”?").arg(QString::fromStdString(strip.name)).toStdString(),
                        text(hubText("Its captures go to the basket. No file is deleted.")), NonModalAlert::Style::informational,
                        nullptr,
                        {{text(hubText("Leave Strip")), [self, strip, key] { if (self) self->endStripShare(strip, key); }},
                         {text(hubText("Cancel")), {}}});
}

void AppController::endStripShare(const Strip& strip, const SharedStripKey& key) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    // Ending a share sends everyone else's copies to their basket.
    if (!ownerLets(GuardedAction::stopSharing, {}, [this, strip, key] { endStripShare(strip, key); })) return;
    auto service = feature->service();
    onCloudWorker([this, service, strip, key]() -> std::function<void()> {
        try {
            if (key.isOwner) service->stopSharing(key);
            else service->leave(key);
        } catch (const std::exception& error) {
            if (sharedKind(error) != SharedStripError::Kind::shareEnded) {
                const std::string description = error.what();
                return [this, description] { showAlert(description); };
            }
        }
        return [this, strip, key] { endShareLocally(strip, key.isOwner, false); };
    });
}

void AppController::openSharedStripInvitation(const std::string& link) {
    SharedStripsFeature* feature = sharedStrips();
    const std::string noAccount =
        text(hubText("Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step."));
    if (!feature || !feature->isAvailable) return showAlert(noAccount);
    const auto invitation = SharedStripInvitation::metadata(link, "");
    if (!invitation) {
        logError("Could not join a shared strip: The invitation link is incomplete.");
        return showAlert(text(hubText("Orvane could not join this shared strip. The invitation link is incomplete.")));
    }
    auto service = feature->service();
    // Nothing the link says of the share is believed: the cloud's own record names the title and
    // the owner the question shows.
    onCloudWorker([this, service, invitation = *invitation, noAccount]() -> std::function<void()> {
        CloudShareMetadata found;
        try {
            found = service->lookUp(invitation);
        } catch (const std::exception& error) {
            if (sharedKind(error) == SharedStripError::Kind::noAccount) return [this, noAccount] { showAlert(noAccount); };
            const std::string description = error.what();
            return [this, description] {
                logError("Could not join a shared strip: " + description);
                showAlert(text(hubText("Orvane could not join this shared strip. %1").arg(QString::fromStdString(description))));
            };
        }
        return [this, found] {
            if (const auto strip = stripOfShare(strips_, keyOf(found))) return switchStripTapped(strip->id);
            std::optional<std::string> owner;
            if (found.ownerIdentity) {
                SharedParticipant person;
                person.givenName = found.ownerIdentity->givenName;
                person.familyName = found.ownerIdentity->familyName;
                person.nickname = found.ownerIdentity->nickname;
                person.email = found.ownerIdentity->email;
                owner = person.displayName();
            }
            const QString title = QString::fromStdString(found.title && !found.title->empty() ? *found.title
                                                                                              : text(hubText("Shared Strip")));
            const QString name = owner ? QString::fromStdString(*owner) : hubText("Someone");
            QPointer<AppController> self(this);
            //: Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it
            NonModalAlert::show(hubText("Join “%1” shared by %2?").arg(title, name).toStdString(), std::nullopt,
                                NonModalAlert::Style::informational, nullptr,
                                {{text(hubText("Join")), [self, found] { if (self) self->joinSharedStrip(found); }},
                                 {text(hubText("Cancel")), {}}});
        };
    });
}

void AppController::joinSharedStrip(const CloudShareMetadata& metadata) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    auto service = feature->service();
    onCloudWorker([this, service, metadata]() -> std::function<void()> {
        AcceptedSharedStrip accepted;
        try {
            accepted = service->accept(metadata);
        } catch (const std::exception& error) {
            if (sharedKind(error) == SharedStripError::Kind::noAccount)
                return [this] { showAlert(text(hubText("Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step."))); };
            const std::string description = error.what();
            return [this, description] {
                logError("Could not join a shared strip: " + description);
                showAlert(text(hubText("Orvane could not join this shared strip. %1").arg(QString::fromStdString(description))));
            };
        }
        return [this, accepted] {
            SharedStripsFeature* f = sharedStrips();
            if (!f) return;
            if (const auto strip = stripOfShare(strips_, accepted.key)) return switchStripTapped(strip->id);
            std::int64_t position = 1;
            for (const Strip& strip : strips_) position = std::max(position, strip.position + 1);
            const Strip strip{StripID(Uuid::random().text()),
                              accepted.title && !accepted.title->empty() ? *accepted.title : text(hubText("Shared Strip")),
                              position,
                              {},
                              accepted.key.shareID()};
            // The strip first: its ledger alone would end the share at the next pass.
            try {
                if (services_.saveStrip) services_.saveStrip(strip);
            } catch (const std::exception& error) {
                logError(std::string("Could not join a shared strip: ") + error.what());
                showAlert(text(hubText("Orvane could not join this shared strip. %1").arg(QString::fromUtf8(error.what()))));
                return;
            }
            f->setLedger(strip.id.rawValue, SharedStripLedger(accepted.key));
            saveSharedLedgers();
            reloadStrips();
            refreshStripChoices();
            registerHotKeys();
            configureStripTabs();
            switchStripTapped(strip.id);
            refreshSharedStrips();
            syncSharedStrips();
        };
    });
}

} // namespace orvane
