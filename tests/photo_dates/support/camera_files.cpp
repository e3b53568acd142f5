/*
 * Makes small photos and movies with known metadata for the tests. Pictures are drawn by
 * ImageMagick and movies are put together byte by byte; one exiftool run then writes all the tags,
 * and last the JPEG sources of HEIF files are encoded. The order matters, because the encoder
 * takes the metadata from its source. Any tool that fails ends the work with an exception, which
 * leaves the files made so far in the folder.
 */
#include "tests/photo_dates/support/camera_files.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "tests/engine/support/run_program.h"

namespace {

constexpr const char* kConvert = "/usr/bin/convert";
constexpr const char* kExiftool = "/usr/bin/exiftool";
constexpr const char* kHeifEncoder = "/usr/bin/heif-enc";

// Runs one tool to its end and throws with its output unless it started and exited with 0, so no
// later step works on a half-made file.
void run(const std::vector<std::string>& argv) {
    const ProgramRun result = run_program(argv);
    if (!result.started || result.exit_code != 0) {
        throw std::runtime_error(argv.front() + " failed (" + std::to_string(result.exit_code) + "): " + result.output);
    }
}

void append_be(std::string& out, unsigned long long value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string box(const std::string& type, const std::string& payload) {
    std::string out;
    append_be(out, 8 + payload.size(), 4);
    return out + type + payload;
}

// The picture a file of this kind starts from, before its metadata; a HEIF file starts as a JPEG.
std::string picture_format(CameraFileKind kind) {
    switch (kind) {
        case CameraFileKind::tiff: return "tiff";
        case CameraFileKind::png: return "png";
        case CameraFileKind::webp: return "webp";
        // HEIF comes here for its JPEG source. A movie never does, since make_camera_files writes
        // it without drawing anything.
        default: return "jpeg";
    }
}

}  // namespace

// Looks for the very paths that are run later, not along PATH, and stops at the first one that
// cannot be executed.
std::string missing_camera_tools() {
    for (const char* tool : {kConvert, kExiftool, kHeifEncoder}) {
        if (access(tool, X_OK) != 0)
            return std::string(tool) + " is not installed (scripts/install_deps.sh installs it)";
    }
    return {};
}

std::string minimal_movie(unsigned long long seconds_since_1904, int header_version) {
    std::string header;
    // The version is the top byte of this field and the flags are the other three, so version 1 is
    // stored as 01 00 00 00.
    append_be(header, static_cast<unsigned>(header_version) << 24, 4);
    // Version 1 stores both times and the duration in 8 bytes, everything else as before: the
    // header's payload grows from 100 to 112 bytes.
    const int width = header_version == 1 ? 8 : 4;
    append_be(header, seconds_since_1904, width);  // creation
    append_be(header, seconds_since_1904, width);  // modification
    append_be(header, 1000, 4);                    // time scale
    append_be(header, 0, width);                   // duration
    append_be(header, 0x00010000, 4);              // rate 1.0
    append_be(header, 0x0100, 2);                  // volume 1.0
    header.append(10, '\0');
    // The identity matrix in fixed point: 0x10000 is 1.0 with 16 fraction bits, and the last
    // entry, 0x40000000, is 1.0 with 30.
    for (unsigned long long m : {0x10000ull, 0ull, 0ull, 0ull, 0x10000ull, 0ull, 0ull, 0ull, 0x40000000ull}) {
        append_be(header, m, 4);
    }
    header.append(24, '\0');
    append_be(header, 2, 4);  // next track
    // The minor version has NULs in it, so it needs its length; as a plain literal it would be an
    // empty string and the brands after it would move up.
    return box("ftyp", std::string("isom") + std::string("\0\0\2\0", 4) + "isomiso2mp41") +
           box("moov", box("mvhd", header)) + box("mdat", std::string(64, '\0'));
}

void make_camera_files(const std::filesystem::path& folder, const std::vector<CameraFile>& files) {
    std::vector<std::string> exiftool_args = {kExiftool};
    bool any_tags = false;
    for (const auto& file : files) {
        const auto target = folder / file.name;
        // A HEIF file is encoded from a JPEG that already carries its metadata.
        const auto picture = file.kind == CameraFileKind::heic ? folder / (file.name + ".source.jpg") : target;
        if (file.kind == CameraFileKind::mp4) {
            // The movie starts undated; a date comes only from the file's tags. The unnamed stream
            // closes at the end of this statement, so the data is on disk before exiftool runs.
            std::ofstream(picture, std::ios::binary) << minimal_movie(0);
        } else {
            std::vector<std::string> draw = {kConvert, "-size", file.geometry, "gradient:orange-navy"};
            if (file.noisy) draw.insert(draw.end(), {"-attenuate", "0.2", "+noise", "Gaussian"});
            // The prefix sets the format whatever the file is called, which is how a TIFF can be
            // written under the name raw_like.dng.
            draw.push_back(picture_format(file.kind) + ":" + picture.string());
            run(draw);
        }
        // A file without tags is left as drawn. If it is a HEIF file, the last loop still encodes
        // it.
        if (file.tags.empty()) continue;
        // One exiftool for all files: a command per file, parted by -execute, the options common to all.
        if (any_tags) exiftool_args.push_back("-execute");
        any_tags = true;
        exiftool_args.insert(exiftool_args.end(), file.tags.begin(), file.tags.end());
        exiftool_args.push_back(picture.string());
    }
    if (any_tags) {
        // The arguments after -common_args apply to each of the parted commands and must come
        // last. -overwrite_original keeps exiftool from leaving backup copies in the folder.
        exiftool_args.insert(exiftool_args.end(), {"-common_args", "-q", "-q", "-m", "-overwrite_original"});
        run(exiftool_args);
    }
    // A second pass, because the sources get their tags only from the exiftool run above.
    for (const auto& file : files) {
        if (file.kind != CameraFileKind::heic) continue;
        const auto source = folder / (file.name + ".source.jpg");
        // A noisy picture keeps its noise, as a phone's photo keeps its detail, only at a high quality.
        run({kHeifEncoder, "--quality", file.noisy ? "90" : "30", source.string(), "-o",
             (folder / file.name).string()});
        // Only the files asked for stay in the folder, so a test that lists it does not meet the
        // source.
        std::filesystem::remove(source);
    }
}
