// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Office Open XML files (.xlsx, .docx) share: parts found through their
// relationships, and the parts' names resolved against the part that names them.

#include "tools/word_import/zip_archive.h"

#include <map>
#include <string>
#include <string_view>

namespace kvizor::import {

struct Relationship {
    std::string type;    // the last word of its type URI: "officeDocument", "worksheet"
    std::string target;  // the part's name in the archive
};

// The relationships of `part` ("" for the package's own), by id.
std::map<std::string, Relationship> relationshipsOf(ZipArchive& zip, const std::string& part);

// The part the package's relationships call its main document, or `fallback`.
std::string mainDocument(ZipArchive& zip, const std::string& fallback);

// The first part of `type` that `part` relates to, or `fallback`.
std::string relatedPart(ZipArchive& zip, const std::string& part, std::string_view type, const std::string& fallback);

}  // namespace kvizor::import
