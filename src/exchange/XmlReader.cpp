// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/XmlReader.h"

#include <expat.h>

#include <cstring>
#include <memory>

namespace tabrix {

namespace {

// Feeds the parts of a zip archive to expat and passes what it finds to an XmlHandler.
// ParseXmlPart gives expat a ParserState as user data, and the callbacks cast it back to reach the
// handler. Each inflated piece goes straight into the parser, so handlers see elements before the
// rest of the part is read, and may already have received content when an error is returned.
struct ParserState {
    XML_Parser parser;
    XmlHandler& handler;
    // Tells a refused document type from malformed XML, since expat reports an error for both.
    bool doctype = false;
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<ParserState*>(data)->handler.Start(name, attributes);
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
    static_cast<ParserState*>(data)->handler.End(name);
}

// The text is not null-terminated, hence the length. Expat may split one text over several calls,
// so handlers have to append.
void XMLCALL OnText(void* data, const XML_Char* text, int length) {
    static_cast<ParserState*>(data)->handler.Text({text, static_cast<std::size_t>(length)});
}

void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto* state = static_cast<ParserState*>(data);
    state->doctype = true;
    // XML_FALSE makes the stop final: XML_Parse returns an error, and wrongXml() then finds the
    // flag set above.
    XML_StopParser(state->parser, XML_FALSE);
}

// Lets unique_ptr free the parser on every return path.
struct FreeParser {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

} // namespace

const char* XmlAttribute(const char** attributes, std::string_view name) {
    for (const char** a = attributes; a && *a; a += 2) {
        if (name == *a) {
            return a[1];
        }
    }
    return nullptr;
}

std::string ParseXmlPart(const ZipArchive& archive, const std::string& part, std::uint64_t limit,
                         XmlHandler& handler) {
    // The bar is put between namespace and local name. A name in no namespace arrives without it.
    std::unique_ptr<XML_ParserStruct, FreeParser> parser(XML_ParserCreateNS("UTF-8", '|'));
    if (!parser) {
        return "there is not enough memory to read it";
    }
    ParserState state{parser.get(), handler};
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
    // No external entity is ever fetched, nor a parameter entity read.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    std::string failure;
    // Reads the line and error from the parser, so it has to run while the parser still stands at
    // the failure.
    auto wrongXml = [&] {
        if (state.doctype) {
            return "its part " + part + " declares a document type, which is refused";
        }
        return "its part " + part + " is not well-formed XML (line " +
               std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
               XML_ErrorString(XML_GetErrorCode(parser.get())) + ")";
    };
    const ZipArchive::Read read = archive.Stream(part, limit, [&](std::string_view piece) {
        if (XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()), XML_FALSE) !=
            XML_STATUS_OK) {
            failure = wrongXml();
            return false;
        }
        // Stops the stream with `failure` still empty, so an early end asked for by the handler is
        // returned as success below.
        return !handler.Finished();
    });
    switch (read) {
    case ZipArchive::Read::Missing:
        return "it has no part " + part;
    case ZipArchive::Read::TooLarge:
        // The shift turns bytes into MiB: 268435456 >> 20 is 256.
        return "its part " + part + " expands to more than " + std::to_string(limit >> 20) + " MiB";
    case ZipArchive::Read::Damaged:
        return "it is damaged: its part " + part + " cannot be inflated";
    case ZipArchive::Read::Stopped:
        return failure;
    case ZipArchive::Read::Done:
        break;
    }
    // The empty last call tells expat that the document is over. Only this reveals a part that
    // ends too soon, such as one whose root element is never closed.
    if (XML_Parse(parser.get(), "", 0, XML_TRUE) != XML_STATUS_OK) {
        return wrongXml();
    }
    return {};
}

} // namespace tabrix
