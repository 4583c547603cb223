// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ZipArchive.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tabrix {

// Reading the XML parts of a spreadsheet with expat, as a stream of elements and text.
// Element and attribute names arrive as "namespace-uri|local-name", whatever prefixes the
// file chose. A document type declaration is refused outright: spreadsheets have none, and
// without one no entity can be declared, so no entity expansion can blow up.

class XmlHandler {
  public:
    virtual ~XmlHandler() = default;
    // `attributes`: name, value, name, value ..., ended by a null pointer.
    virtual void Start(std::string_view name, const char** attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;
    // True to stop reading early (what was wanted is read).
    virtual bool Finished() const { return false; }
};

// The value of attribute `name` ("uri|local"), or nothing.
const char* XmlAttribute(const char** attributes, std::string_view name);

// Parses part `part` of the archive through `handler`, reading at most `limit` bytes of it.
// Returns an empty text when the part was read, else why not ("its part content.xml is
// not well-formed XML (line 3: mismatched tag)").
std::string ParseXmlPart(const ZipArchive& archive, const std::string& part, std::uint64_t limit,
                         XmlHandler& handler);

} // namespace tabrix
