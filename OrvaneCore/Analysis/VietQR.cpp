/*
 * Reads a transfer by unpacking nested tag-length-value lists: the payload's own fields, then the
 * merchant template, then the beneficiary inside it. Each level is parsed from a field value of
 * the level above. A failure on the way to the bank and account numbers rejects the payload, while
 * the optional details are simply left out.
 */
#include "OrvaneCore/Analysis/VietQR.h"

#include "OrvaneCore/Analysis/EMVTLV.h"
#include "OrvaneCore/Analysis/VietnameseBanks.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orvane {

namespace VietQR {
namespace {

constexpr std::string_view napasIdentifier = "A000000727";
constexpr std::string_view cardService = "QRIBFTTC";

// The lambda takes an unsigned char because toupper is undefined for negative values, which bytes
// above 127 can be as plain char.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The result points into the vector, so it holds only while that vector lives unchanged. When a
// tag is repeated, the first field wins.
const EMVTLV::Field* first(const std::vector<EMVTLV::Field>& fields, std::string_view tag) {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const EMVTLV::Field& f) { return f.tag == tag; });
    return it == fields.end() ? nullptr : &*it;
}

// The checksum field must close the payload, so the text has to end in its tag 63, its length 04
// and its value.
bool checksumHolds(const std::string& payload, const std::string& value) {
    const std::string suffix = "6304" + value;
    if (payload.size() < suffix.size() || payload.compare(payload.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // The checksum covers its own tag and length but not its value, so "6304" is put back after
    // the whole field is cut off.
    const std::string covered = payload.substr(0, payload.size() - suffix.size()) + "6304";
    return upper(value) == EMVTLV::crc(covered);
}

bool templateNumber(const std::string& tag) {
    if (tag.size() != 2 || !std::isdigit(static_cast<unsigned char>(tag[0])) ||
        !std::isdigit(static_cast<unsigned char>(tag[1])))
        return false;
    const int n = (tag[0] - '0') * 10 + (tag[1] - '0');
    // Tag "38" gives 3 * 10 + 8 = 38, which lies in the accepted range; both ends, 26 and 51,
    // count.
    return n >= 26 && n <= 51;
}

std::optional<std::vector<EMVTLV::Field>> merchantTemplate(const std::vector<EMVTLV::Field>& fields) {
    for (const auto& field : fields) {
        if (!templateNumber(field.tag)) continue;
        auto sub = EMVTLV::parse(field.value);
        // A template that does not parse is passed over, since a later one may still carry the
        // identifier.
        if (!sub) continue;
        if (std::any_of(sub->begin(), sub->end(),
                        [](const EMVTLV::Field& f) { return f.tag == "00" && upper(f.value) == napasIdentifier; }))
            return sub;
    }
    return std::nullopt;
}

} // namespace

std::optional<VietQRPayment> parse(std::string_view rawPayload) {
    const std::string payload = trimmingWhiteSpaceAndNewlines(rawPayload);
    auto fields = EMVTLV::parse(payload);
    if (!fields || fields->front().tag != "00") return std::nullopt;
    // The checksum is compared only when field 63 is present; a payload without it goes on.
    if (auto checksum = first(*fields, "63"); checksum && !checksumHolds(payload, checksum->value)) return std::nullopt;

    auto merchant = merchantTemplate(*fields);
    if (!merchant) return std::nullopt;
    auto beneficiaryField = first(*merchant, "01");
    if (!beneficiaryField) return std::nullopt;
    auto beneficiary = EMVTLV::parse(beneficiaryField->value);
    if (!beneficiary) return std::nullopt;
    auto bin = first(*beneficiary, "00");
    auto account = first(*beneficiary, "01");
    if (!bin || !account || account->value.empty()) return std::nullopt;

    VietQRPayment payment;
    payment.bin = bin->value;
    payment.accountNumber = account->value;
    auto service = first(*merchant, "02");
    // A missing service field, or one with another value, counts as a transfer to an account.
    payment.service = service && upper(service->value) == cardService ? VietQRPayment::Service::card
                                                                      : VietQRPayment::Service::account;
    if (auto additional = first(*fields, "62"))
        if (auto data = EMVTLV::parse(additional->value))
            if (auto purpose = first(*data, "08")) payment.purpose = purpose->value;
    // An empty amount is dropped, while an empty receiver name is kept as an empty string.
    if (auto amount = first(*fields, "54"); amount && !amount->value.empty()) payment.amount = amount->value;
    if (auto name = first(*fields, "59")) payment.receiverName = name->value;
    return payment;
}

} // namespace VietQR

std::optional<std::string> VietQRPayment::bankName() const { return VietnameseBanks::name(bin); }

} // namespace orvane
