#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Photos and videos as cameras and phones write them, made by Debian's tools: ImageMagick draws the
// picture, exiftool writes the metadata, heif-enc turns a JPEG (with its EXIF) into HEIF.
enum class CameraFileKind { jpeg, tiff, png, webp, heic, mp4 };

struct CameraFile {
    std::string name;
    CameraFileKind kind;
    // exiftool's arguments for this file, e.g. "-DateTimeOriginal=2021:06:01 10:00:00".
    std::vector<std::string> tags;
    // The picture's size, small for tests; a camera's is far larger.
    std::string geometry = "96x64";
    // Sensor-like noise over the picture, which keeps a large picture from compressing to almost nothing.
    bool noisy = false;
};

// Empty when every tool is there; otherwise which one is missing, for a test's skip message.
std::string missing_camera_tools();

// Makes the files in `folder` (exiftool runs once for all of them); throws std::runtime_error with the
// failing tool's output.
void make_camera_files(const std::filesystem::path& folder, const std::vector<CameraFile>& files);

// A minimal MP4 movie (file type, movie header, media data) whose header holds `seconds_since_1904`
// in a version 0 or 1 header: the form cameras write, for exiftool or a test to date.
std::string minimal_movie(unsigned long long seconds_since_1904, int header_version = 0);
