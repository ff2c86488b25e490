/*
 * Writes an invitation as a link and reads such a link back into share metadata. Both directions
 * depend on the same query names, so a name changed in linkFor must change in metadata too.
 * Reading yields either complete metadata or none, and does so from the link's text alone.
 */
#include "cloud/Shared/SharedStripInvitation.h"

#include "cloud/Security/InstallationKey.h"
#include "cloud/Security/Sodium.h"
#include "cloud/Security/ZoneCipher.h"
#include "OrvaneCore/Support/Uuid.h"

#include <QUrl>
#include <QUrlQuery>

namespace orvane {

std::string SharedStripInvitation::linkFor(const std::string& containerIdentifier, const CloudZoneID& zone,
                                           const std::optional<std::string>& title, const CloudShareAccess& access) {
    QUrlQuery query;
    const auto add = [&](const char* key, const std::string& value) {
        // Encoded before it is added, since QUrlQuery would take a bare "&" in a value for the
        // start of the next item: "A & B" goes in as "A%20%26%20B", and the full decoding in
        // metadata restores it.
        query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(value))));
    };
    add("container", containerIdentifier);
    add("owner", zone.ownerName);
    add("zone", zone.zoneName);
    if (title) add("title", *title);
    add("key", Sodium::text(access.zoneKey));
    add("device", access.ownerDevice);
    add("signer", Sodium::text(access.ownerSigningKey));
    QUrl url("orvane://join");
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::optional<CloudShareMetadata> SharedStripInvitation::metadata(const std::string& link, const std::string& currentUser) {
    const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare("orvane", Qt::CaseInsensitive) != 0) return std::nullopt;
    const QString command = url.host().isEmpty() ? url.path() : url.host();
    if (command.compare("join", Qt::CaseInsensitive) != 0) return std::nullopt;
    const QUrlQuery query(url);
    const auto value = [&](const char* key) -> std::optional<std::string> {
        if (!query.hasQueryItem(key)) return std::nullopt;
        return query.queryItemValue(key, QUrl::FullyDecoded).toStdString();
    };
    const auto owner = value("owner"), zone = value("zone");
    if (!owner || !zone || owner->empty() || zone->empty()) return std::nullopt;
    const auto key = Sodium::bytes(value("key").value_or(""), ZoneCipher::keySize);
    const auto signer = Sodium::bytes(value("signer").value_or(""), InstallationKey::publicSize);
    const auto device = Uuid::parse(value("device").value_or(""));
    // Comparing the parsed identifier's text with the original admits only the spelling Uuid
    // itself writes, so one installation cannot appear under two spellings.
    if (!key || !signer || !device || device->text() != value("device")) return std::nullopt;
    CloudShareMetadata metadata;
    // A missing container becomes empty text instead of refusing the link.
    metadata.containerIdentifier = value("container").value_or("");
    metadata.zoneID = CloudZoneID{*zone, *owner};
    metadata.title = value("title");
    metadata.participantRole =
        *owner == currentUser ? CloudShareParticipant::Role::owner : CloudShareParticipant::Role::privateUser;
    metadata.access = CloudShareAccess{*key, device->text(), *signer};
    return metadata;
}

} // namespace orvane
