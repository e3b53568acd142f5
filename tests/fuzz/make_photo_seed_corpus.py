"""Writes the seed corpus of the date reader's fuzz target, with Debian's tools.

Usage: make_photo_seed_corpus.py OUTPUT_FOLDER
ImageMagick draws small pictures in the formats cameras and phones write (JPEG, TIFF as the base of most
raw formats, PNG, WebP), exiftool and exiv2 write their dates the ways cameras do (EXIF, XMP, a thumbnail,
a maker's fields), heif-enc makes HEIF and AVIF from a dated JPEG, and exiftool dates movie headers of
MP4 and QuickTime files written here box by box. Seeds stay small: a short input mutates faster.
"""
import os
import struct
import subprocess
import sys

CONVERT = "/usr/bin/convert"
EXIFTOOL = "/usr/bin/exiftool"
EXIV2 = "/usr/bin/exiv2"
HEIF_ENC = "/usr/bin/heif-enc"

ORIGINAL = "-DateTimeOriginal=2021:06:01 10:00:00"


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def picture(path, size="32x24"):
    fmt = {".jpg": "jpeg", ".tif": "tiff", ".dng": "tiff", ".png": "png", ".webp": "webp"}[os.path.splitext(path)[1]]
    run(CONVERT, "-size", size, "gradient:orange-navy", "-quality", "60", f"{fmt}:{path}")


def tag(path, *tags):
    run(EXIFTOOL, "-q", "-q", "-m", "-overwrite_original", *tags, path)


def box(kind, payload):
    return struct.pack(">I", 8 + len(payload)) + kind + payload


def movie_header(seconds_since_1904, version):
    width = "Q" if version == 1 else "I"
    return box(b"mvhd", struct.pack(">I" + width * 2 + "I" + width, version << 24, seconds_since_1904,
                                    seconds_since_1904, 1000, 0) + b"\0" * 80)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    p = lambda name: os.path.join(out, name)

    picture(p("original.jpg"))
    tag(p("original.jpg"), ORIGINAL, "-SubSecTimeOriginal=25", "-OffsetTimeOriginal=+08:00")
    picture(p("create_only.jpg"))
    tag(p("create_only.jpg"), "-CreateDate=2020:01:02 03:04:05")
    picture(p("xmp_only.jpg"))
    tag(p("xmp_only.jpg"), "-XMP-exif:DateTimeOriginal=2019:03:04 05:06:07+02:00", "-XMP-xmp:CreateDate=2019:03:04")
    picture(p("camera_with_thumbnail.jpg"))
    picture(p("thumbnail.jpg"), "16x12")
    tag(p("camera_with_thumbnail.jpg"), ORIGINAL, "-Make=Canon", "-Model=Canon EOS 5D Mark IV", "-ISO=100",
        "-ExposureTime=1/250", "-GPSLatitude=31.2", "-GPSLatitudeRef=N", f"-ThumbnailImage<={p('thumbnail.jpg')}")
    os.remove(p("thumbnail.jpg"))
    picture(p("exiv2_written.jpg"))
    run(EXIV2, "-M", "set Exif.Image.DateTimeOriginal 2017:07:07 07:07:07",
        "-M", "set Exif.Photo.DateTimeDigitized 2017:07:07 07:07:08", p("exiv2_written.jpg"))
    picture(p("plain.jpg"))

    picture(p("raw_like.tif"))
    tag(p("raw_like.tif"), ORIGINAL, "-Make=NIKON CORPORATION", "-Model=NIKON D850")
    picture(p("raw_like.dng"))
    tag(p("raw_like.dng"), "-DNGVersion=1.4.0.0", "-CreateDate=2016:06:06 06:06:06")
    picture(p("screen.png"))
    tag(p("screen.png"), ORIGINAL)
    picture(p("web.webp"))
    tag(p("web.webp"), ORIGINAL)

    # Below 64 pixels libheif lays the picture out as a grid whose EXIF exiv2 0.27 does not find; phones'
    # pictures are far larger.
    source = p("phone_source.jpg")
    picture(source, "96x64")
    tag(source, ORIGINAL, "-OffsetTimeOriginal=+08:00")
    run(HEIF_ENC, "--quality", "10", source, "-o", p("phone.heic"))
    # AV1 needs an encoder libheif may have been built without.
    try:
        run(HEIF_ENC, "--avif", "--quality", "10", source, "-o", p("phone.avif"))
    except subprocess.CalledProcessError:
        pass
    os.remove(source)

    file_type = box(b"ftyp", b"isom" + struct.pack(">I", 0x200) + b"isomiso2mp41")
    write(p("clip.mp4"), file_type + box(b"moov", movie_header(0, 0)) + box(b"mdat", b"\0" * 32))
    tag(p("clip.mp4"), "-api", "QuickTimeUTC=1", "-QuickTime:CreateDate=2024:04:04 12:04:04+08:00")
    write(p("clip_v1_after_media.mov"), box(b"ftyp", b"qt  " + b"\0\0\0\0" + b"qt  ") + box(b"mdat", b"\0" * 32)
          + box(b"moov", movie_header(3795048244, 1)))
    write(p("canon_like.cr3"), box(b"ftyp", b"crx " + b"\0\0\0\1" + b"crx isom") + box(b"moov", b""))


if __name__ == "__main__":
    main()
