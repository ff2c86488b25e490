/*
 * Reads and writes HEIF pictures through libheif, converting between its images and QImage. The
 * calls that need the primary image open the file afresh through one shared helper, so nothing
 * carries over from one to the next. Both writing calls share one routine that builds the whole
 * file in memory. Contexts, handles and images sit in owning pointers, which release them on early
 * returns. The plug-in set-up comes first in both shared routines, ahead of any decoding or
 * encoding.
 */
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/HeifGrid.h"
#include "OrvaneSystem/Imaging/ImageBounds.h"

#include <QByteArray>
#include <QColorSpace>

#include <libheif/heif.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace orvane::HeifImage {

namespace {

using Context = std::unique_ptr<heif_context, decltype([](heif_context* c) { heif_context_free(c); })>;
using Handle =
    std::unique_ptr<heif_image_handle, decltype([](heif_image_handle* h) { heif_image_handle_release(h); })>;
using Image = std::unique_ptr<heif_image, decltype([](heif_image* i) { heif_image_release(i); })>;
using Encoder = std::unique_ptr<heif_encoder, decltype([](heif_encoder* e) { heif_encoder_release(e); })>;
using NclxProfile =
    std::unique_ptr<heif_color_profile_nclx, decltype([](heif_color_profile_nclx* p) { heif_nclx_color_profile_free(p); })>;

// The decoder plug-ins load once for the process and stay.
void initialise() {
    static const bool ready = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)ready;
}

// Opens the file into the caller's context and gives its primary image, or a null handle on
// failure. Callers declare the context before the handle, so the handle is released first; decode
// also uses that context afterwards to set its size limit.
Handle primaryImage(const std::filesystem::path& file, Context& context) {
    initialise();
    context.reset(heif_context_alloc());
    if (!context || heif_context_read_from_file(context.get(), file.c_str(), nullptr).code != heif_error_Ok)
        return nullptr;
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok) return nullptr;
    return Handle(handle);
}

// An embedded ICC profile, else Display P3 when the file names its primaries; sRGB otherwise.
QColorSpace colorSpace(heif_image_handle* handle) {
    if (const std::size_t size = heif_image_handle_get_raw_color_profile_size(handle); size > 0) {
        QByteArray profile(static_cast<qsizetype>(size), Qt::Uninitialized);
        // A profile that cannot be fetched, or that Qt cannot parse, falls through to the nclx
        // values below, so the picture still gets a colour space.
        if (heif_image_handle_get_raw_color_profile(handle, profile.data()).code == heif_error_Ok)
            if (QColorSpace icc = QColorSpace::fromIccProfile(profile); icc.isValid()) return icc;
    }
    heif_color_profile_nclx* nclx = nullptr;
    QColorSpace space(QColorSpace::SRgb);
    if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code == heif_error_Ok && nclx) {
        // Phones take their pictures in Display P3.
        if (nclx->color_primaries == heif_color_primaries_SMPTE_EG_432_1)
            space = QColorSpace(QColorSpace::DisplayP3);
        heif_nclx_color_profile_free(nclx);
    }
    return space;
}

// Collects what libheif writes.
heif_error appendBytes(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

} // namespace

bool isHeif(const std::filesystem::path& file) {
    std::array<char, 64> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    // The count is 0 for a file that did not open and below 64 for a short one. 12 bytes are the
    // least that hold the first box's length, its name and the main brand.
    const auto length = static_cast<int>(in.gcount());
    return length >= 12 && heif_check_filetype(reinterpret_cast<const std::uint8_t*>(head.data()), length) ==
                               heif_filetype_yes_supported;
}

// A side up to which a tile may reach past the picture's stated size: a grid's tiles say their own
// sizes, and an encoder may pad a small picture into a larger tile.
constexpr int tileSideAllowance = 4096;

std::optional<QImage> decode(const std::filesystem::path& file, std::string* problem) {
    const auto fail = [&](std::string why) -> std::optional<QImage> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    Context context;
    Handle handle = primaryImage(file, context);
    if (!handle) return fail("the HEIF file could not be read");
    const QSize stated(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (auto tooLarge = ImageBounds::sizeProblem(stated)) return fail(*tooLarge);
    // Without a readable grid header the stated size stands in, and the second check merely
    // repeats the first. For a 4032 x 3024 picture the limit set below is then 4097: the tile
    // allowance of 4096, plus 1.
    const QSize grid = HeifGrid::primaryGridSize(file).value_or(stated);
    if (auto tooLarge = ImageBounds::sizeProblem(grid)) return fail(*tooLarge);
    // libheif refuses a side at or past the limit, for the grid it assembles as for each tile: a
    // grid header these boxes could not find still assembles no more than the square of that.
    heif_context_set_maximum_image_size_limit(
        context.get(), std::max({stated.width(), stated.height(), grid.width(), grid.height(), tileSideAllowance}) + 1);
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* decoded = nullptr;
    // Default options apply the file's rotation and mirroring (irot, imir).
    if (const heif_error error = heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                                                   alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                                   nullptr);
        error.code != heif_error_Ok)
        return fail(std::string("the HEIF image could not be decoded: ") + error.message);
    Image image(decoded);
    int stride = 0;
    const std::uint8_t* pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0) return fail("the HEIF image could not be decoded");
    // The inner QImage merely borrows libheif's pixels, which are released with `image` on return;
    // copy() makes the result own its data. The stride is passed because rows may be padded.
    QImage copy =
        QImage(pixels, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888).copy();
    if (copy.isNull()) return std::nullopt;
    copy.setColorSpace(colorSpace(handle.get()));
    return copy;
}

std::optional<QSize> storedSize(const std::filesystem::path& file) {
    Context context;
    Handle handle = primaryImage(file, context);
    if (!handle) return std::nullopt;
    // The ispe values are those before rotation, unlike the sides decode asks for: a picture
    // turned by 90 degrees can give 4032 x 3024 here and 3024 x 4032 there.
    const QSize size(heif_image_handle_get_ispe_width(handle.get()),
                     heif_image_handle_get_ispe_height(handle.get()));
    if (size.isEmpty()) return std::nullopt;
    return size;
}

std::optional<Metadata> metadata(const std::filesystem::path& file) {
    Context context;
    Handle handle = primaryImage(file, context);
    if (!handle) return std::nullopt;
    Metadata found;
    // A null filter asks for blocks of every type; they are sorted below, and kinds other than
    // Exif and XMP are left out.
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle.get(), nullptr);
    std::vector<heif_item_id> ids(static_cast<std::size_t>(std::max(count, 0)));
    heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), nullptr, ids.data(), count);
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    for (const heif_item_id id : ids) {
        // A block is read from the file: one that claims more than it holds is not made room for.
        const std::size_t size = heif_image_handle_get_metadata_size(handle.get(), id);
        // An oversized or unreadable block fails the whole call, as does a file size that could
        // not be found, whereas an Exif block too short for its offset is merely skipped.
        if (error || size > fileSize) return std::nullopt;
        std::string block(size, '\0');
        if (heif_image_handle_get_metadata(handle.get(), id, block.data()).code != heif_error_Ok) return std::nullopt;
        const std::string type = heif_image_handle_get_metadata_type(handle.get(), id);
        if (type == "Exif") {
            // A block starts with the offset of its TIFF header from the end of that offset.
            if (block.size() < 4) continue;
            const auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(block[i])); };
            // With an offset of 6, as when the letters Exif and two zero bytes come first, the
            // TIFF data starts at 10: 4 for the offset field and 6 skipped.
            const std::size_t start = 4 + ((byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3));
            if (start < block.size()) found.exif.push_back(block.substr(start));
        } else if (type == "mime" &&
                   std::string(heif_image_handle_get_metadata_content_type(handle.get(), id)) == "application/rdf+xml") {
            found.xmp.push_back(std::move(block));
        }
    }
    return found;
}

namespace {

enum class Colours { srgb, own };

// One HEVC encoding for every HEIC the application makes. `own` keeps the picture's profile (a phone's
// wide colours survive scrubbing); `srgb` converts and tags sRGB, for images made here.
std::optional<QByteArray> encodeBytes(const QImage& source, int quality, const std::string& exif,
                                      const std::string& xmp, Colours colours) {
    initialise();
    if (source.isNull()) return std::nullopt;
    // This choice sets the QImage format, libheif's chroma and the bytes per pixel; the three must
    // agree, or the row copy below would misread the pixels.
    const bool alpha = source.hasAlphaChannel();
    QImage pixels = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QColorSpace space = source.colorSpace();
    // A picture without a colour space counts as sRGB: it is neither converted nor given a profile
    // of its own.
    const bool foreign = space.isValid() && space != QColorSpace(QColorSpace::SRgb);
    if (colours == Colours::srgb && foreign) pixels.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    Context context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    if (!context ||
        heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
        return std::nullopt;
    Encoder encoder(rawEncoder);
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    heif_image* rawImage = nullptr;
    if (heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)
            .code != heif_error_Ok)
        return std::nullopt;
    Image image(rawImage);
    if (heif_image_add_plane(image.get(), heif_channel_interleaved, pixels.width(), pixels.height(), 8).code !=
        heif_error_Ok)
        return std::nullopt;
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    // Rows are copied one at a time and without padding, since the two sides may pad differently:
    // QImage rounds a 5-pixel RGB row of 15 bytes up to 16.
    const std::size_t rowBytes = std::size_t(pixels.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < pixels.height(); ++y) std::memcpy(plane + y * stride, pixels.constScanLine(y), rowBytes);
    // Converted pixels must not carry the source's profile, which would describe values they no
    // longer have, so `srgb` leaves this empty and takes the nclx branch.
    const QByteArray profile = colours == Colours::own && foreign ? space.iccProfile() : QByteArray();
    if (!profile.isEmpty()) {
        heif_image_set_raw_color_profile(image.get(), "prof", profile.constData(), std::size_t(profile.size()));
    } else {
        // The primaries and transfer curve describe sRGB; the matrix and the range flag say how
        // the stored YCbCr values relate to RGB.
        NclxProfile srgb(heif_nclx_color_profile_alloc());
        srgb->color_primaries = heif_color_primaries_ITU_R_BT_709_5;
        srgb->transfer_characteristics = heif_transfer_characteristic_IEC_61966_2_1;
        srgb->matrix_coefficients = heif_matrix_coefficients_ITU_R_BT_601_6;
        srgb->full_range_flag = 1;
        heif_image_set_nclx_color_profile(image.get(), srgb.get());
    }
    heif_image_handle* encoded = nullptr;
    if (heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, &encoded).code != heif_error_Ok)
        return std::nullopt;
    // Metadata is attached to the encoded image, so it has to wait for the encoding and come
    // before the context is written out. An empty string adds no block.
    Handle handle(encoded);
    if (!exif.empty() &&
        heif_context_add_exif_metadata(context.get(), handle.get(), exif.data(), int(exif.size())).code != heif_error_Ok)
        return std::nullopt;
    if (!xmp.empty() &&
        heif_context_add_XMP_metadata(context.get(), handle.get(), xmp.data(), int(xmp.size())).code != heif_error_Ok)
        return std::nullopt;
    QByteArray bytes;
    // The 1 is the version of libheif's writer structure; the address of `bytes` reaches
    // appendBytes as its userdata.
    heif_writer writer{1, &appendBytes};
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

} // namespace

// Encodes in memory first, so the file is not opened until complete bytes exist. A failure deletes
// whatever is at the path, including a file that was there before the call.
bool write(const QImage& picture, const std::filesystem::path& file, const std::string& exif, const std::string& xmp,
           int quality) {
    const auto bytes = encodeBytes(picture, quality, exif, xmp, Colours::own);
    if (bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes->constData(), bytes->size());
        // Closing before the test flushes the stream, so a write that fails late, as on a full
        // disk, is still noticed.
        out.close();
        if (out) return true;
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}

// A Display P3 image comes out converted to sRGB, and no metadata is passed on.
std::optional<QByteArray> encode(const QImage& image, int quality) {
    return encodeBytes(image, quality, {}, {}, Colours::srgb);
}

} // namespace orvane::HeifImage
