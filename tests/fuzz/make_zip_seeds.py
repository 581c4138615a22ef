#!/usr/bin/env python3
"""Writes the zip extractor's seed archives into corpus/zip_extract/: a good tool archive and
the kinds an extractor must refuse. Run it again only to change the seeds; the fuzz runs use
the stored files."""
import io
import os
import stat
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "zip_extract")
PROGRAM = b"#!/bin/sh\necho 2099.01.01\n"


def entry(name, mode=stat.S_IFREG | 0o755):
    info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
    info.create_system = 3  # Unix, so that the mode is read
    info.external_attr = mode << 16
    return info


def archive(name, entries, compression=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression) as z:
        for info, data in entries:
            info.compress_type = compression
            z.writestr(info, data)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(buffer.getvalue())


def main():
    os.makedirs(OUT, exist_ok=True)
    archive("good.zip", [(entry("yt-dlp"), PROGRAM)])
    archive("stored.zip", [(entry("yt-dlp"), PROGRAM)], zipfile.ZIP_STORED)
    archive("with_folder.zip", [(entry("docs/", stat.S_IFDIR | 0o755), b""),
                                (entry("docs/README"), b"read me\n"),
                                (entry("yt-dlp"), PROGRAM)])
    archive("dotdot.zip", [(entry("../yt-dlp"), PROGRAM), (entry("yt-dlp"), PROGRAM)])
    archive("absolute.zip", [(entry("/tmp/yt-dlp"), PROGRAM), (entry("yt-dlp"), PROGRAM)])
    archive("symlink.zip", [(entry("yt-dlp", stat.S_IFLNK | 0o777), b"/etc/passwd")])
    archive("twice.zip", [(entry("yt-dlp"), PROGRAM), (entry("yt-dlp"), b"other\n")])
    archive("nested_name.zip", [(entry("bin/yt-dlp"), PROGRAM)])
    # Unpacks to 2 MiB, above the targets' cap, from a few kilobytes.
    archive("bomb.zip", [(entry("yt-dlp"), b"\0" * (2 * 1024 * 1024))])


if __name__ == "__main__":
    main()
