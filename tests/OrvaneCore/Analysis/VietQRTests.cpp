/*
 * Checks the reading of bank transfer QR payloads, layer by layer. EMVTLV splits a string into
 * fields of two-digit tag, two-digit length and value, and computes the checksum; VietQR walks
 * those fields, including the ones nested in the merchant template, and yields a VietQRPayment;
 * VietnameseBanks maps bank numbers and free text to names. The helpers build payloads from the
 * inside out, so that each test can change one field.
 */
#include "OrvaneCore/Analysis/EMVTLV.h"
#include "OrvaneCore/Analysis/VietQR.h"
#include "OrvaneCore/Analysis/VietnameseBanks.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace orvane;

namespace {

// Writes the length as value.size(), which counts bytes, while the parser counts characters.
// Values must therefore be ASCII and shorter than 100.
std::string tlv(std::string tag, std::string value) {
    char length[8];
    std::snprintf(length, sizeof length, "%02zu", value.size());
    return tag + length + value;
}

// Nested fields: identifier, beneficiary and service. With the defaults these take 14, 28 and 12
// characters, so the enclosing template has length 54. An empty service leaves its field out
// altogether.
std::string merchant(std::string napas = "A000000727", std::string service = "QRIBFTTA",
                     std::string beneficiary = tlv("00", "970436") + tlv("01", "0123456789")) {
    std::string inner = tlv("00", napas) + tlv("01", beneficiary);
    if (!service.empty()) inner += tlv("02", service);
    return inner;
}

// A complete payload with its checksum field appended.
std::string payload(std::string body) {
    // Tag 63 and length 04 go in before the checksum is computed, because it covers them too. It
    // must be the last field.
    body += "6304";
    return body + EMVTLV::crc(body);
}

std::string standard(std::string templateTag = "38", std::string service = "QRIBFTTA") {
    return tlv("00", "01") + tlv("01", "12") + tlv(templateTag, merchant("A000000727", service)) + tlv("53", "704") +
           tlv("54", "150000") + tlv("58", "VN") + tlv("59", "NGUYEN VAN A") + tlv("62", tlv("08", "Tien nha"));
}

} // namespace

TEST(EMVTLV, ChecksumFollowsCcittFalse) {
    // 29B1 is the published check value of this CRC variant for these nine digits; an empty input
    // leaves the initial FFFF.
    EXPECT_EQ(EMVTLV::crc("123456789"), "29B1");
    EXPECT_EQ(EMVTLV::crc(""), "FFFF");
}

TEST(EMVTLV, ParsesFieldSequencesAndRejectsMalformedOnes) {
    EXPECT_EQ(EMVTLV::parse("000201"), (std::vector<EMVTLV::Field>{{"00", "01"}}));
    // A length of 00 is a valid empty field, after which the next one starts at once.
    EXPECT_EQ(EMVTLV::parse("0000" "0102ab"), (std::vector<EMVTLV::Field>{{"00", ""}, {"01", "ab"}}));
    // Lengths count characters, not bytes.
    EXPECT_EQ(EMVTLV::parse("5902Hà"), (std::vector<EMVTLV::Field>{{"59", "Hà"}}));
    // In order: no field, a character left over, a value shorter than its length, a length of
    // letters, a signed length, and a tag that is not ASCII. Split by bytes, the last would pass,
    // with the two bytes of à as its tag.
    for (const char* bad : {"", "0002011", "0005AB", "00AB01", "00-1xyz", "\u00e002ab"}) EXPECT_FALSE(EMVTLV::parse(bad)) << bad;
}

TEST(VietQR, ReadsATransfer) {
    // Surrounding white space is ignored, as the checksum would not match with it included.
    auto p = VietQR::parse("  " + payload(standard()) + "\n");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->bin, "970436");
    EXPECT_EQ(p->accountNumber, "0123456789");
    EXPECT_EQ(p->service, VietQRPayment::Service::account);
    EXPECT_EQ(p->amount, "150000");
    EXPECT_EQ(p->purpose, "Tien nha");
    EXPECT_EQ(p->receiverName, "NGUYEN VAN A");
    EXPECT_EQ(p->bankName(), "Vietcombank");
}

TEST(VietQR, ChecksumIsCheckedWhenPresent) {
    const std::string good = payload(standard());
    // Only the four checksum digits are lowered, so the text they cover stays the same and must
    // still match.
    std::string lower = good;
    for (auto i = lower.size() - 4; i < lower.size(); ++i) lower[i] = static_cast<char>(std::tolower(lower[i]));
    EXPECT_TRUE(VietQR::parse(lower));
    std::string wrong = good;
    // Picks a digit that surely differs from the present one.
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    EXPECT_FALSE(VietQR::parse(wrong));
    EXPECT_TRUE(VietQR::parse(standard())); // no checksum field: read as it is
}

TEST(VietQR, TemplateOnlyUnder26To51WithTheNapasIdentifier) {
    for (const char* tag : {"26", "38", "51"}) EXPECT_TRUE(VietQR::parse(payload(standard(tag)))) << tag;
    // The tags just outside either end of the range carry the same valid template and checksum, so
    // only the tag can cause the refusal.
    for (const char* tag : {"25", "52"}) EXPECT_FALSE(VietQR::parse(payload(standard(tag)))) << tag;
    const std::string lowerNapas = tlv("00", "01") + tlv("38", merchant("a000000727"));
    EXPECT_TRUE(VietQR::parse(payload(lowerNapas)));
    EXPECT_FALSE(VietQR::parse(payload(tlv("00", "01") + tlv("38", merchant("A000000728")))));
    // The first field must be the payload format indicator.
    EXPECT_FALSE(VietQR::parse(payload(tlv("01", "12") + tlv("38", merchant()))));
    // A beneficiary without an account number is no transfer.
    EXPECT_FALSE(VietQR::parse(payload(tlv("00", "01") + tlv("38", merchant("A000000727", "", tlv("00", "970436"))))));
}

TEST(VietQR, ServiceAmountAndNameRules) {
    EXPECT_EQ(VietQR::parse(payload(standard("38", "QRIBFTTC")))->service, VietQRPayment::Service::card);
    EXPECT_EQ(VietQR::parse(payload(standard("38", "")))->service, VietQRPayment::Service::account);
    // Empty and absent are told apart per field: an empty amount reads as none, an empty name
    // stays an empty string, and the purpose is missing because there is no field 62.
    auto sparse = VietQR::parse(payload(tlv("00", "01") + tlv("38", merchant()) + tlv("54", "") + tlv("59", "")));
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->amount, std::nullopt);
    EXPECT_EQ(sparse->receiverName, "");
    EXPECT_EQ(sparse->purpose, std::nullopt);
    EXPECT_EQ(toRaw(VietQRPayment::Service::card), "card");
    EXPECT_EQ(fromRaw<VietQRPayment::Service>("Card"), std::nullopt);
}

TEST(VietnameseBanks, NamesAndMentions) {
    EXPECT_EQ(VietnameseBanks::name("970499"), "Agribank");
    EXPECT_EQ(VietnameseBanks::name("999999"), std::nullopt);
    EXPECT_EQ(VietnameseBanks::bankMentioned("Chuyển khoản qua Vietcombank"), "Vietcombank");
    EXPECT_EQ(VietnameseBanks::bankMentioned("TK VCB 0123456789"), "Vietcombank");
    EXPECT_EQ(VietnameseBanks::bankMentioned("mbbank"), "MB Bank");
    // The short name ACB must stand as a word of its own. Here it is only the start of a longer
    // one, while "mbbank" is matched in full.
    EXPECT_EQ(VietnameseBanks::bankMentioned("ACBank"), std::nullopt);
    EXPECT_EQ(VietnameseBanks::bankMentioned("Ngân hàng ACB"), "ACB");
    EXPECT_EQ(VietnameseBanks::bankMentioned("nhận từ Standard Chartered chi nhánh"), "Standard Chartered");
    EXPECT_EQ(VietnameseBanks::bankMentioned(""), std::nullopt);
}
