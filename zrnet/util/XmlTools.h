#pragma once
// XML clean-up, well-formedness test and merging for the weather cache files.
//
// Documents are read with their encoding taken from the byte-order mark (UTF-8, UTF-16 or
// UTF-32, either byte order); without one they are UTF-8, unless the declaration names
// ISO-8859-1 or windows-1252, which are decoded as such instead of being mangled.
// Well-formedness is checked beyond what the parser checks: one root element, no text
// outside it, no duplicate attributes, no characters XML forbids, and no entity references
// other than the five predefined ones and character references (DTD entities are not
// expanded). Namespace prefixes are not checked against declarations.

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zonara::net {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Rewrites an XML file in place: indented by two spaces, no XML declaration, namespaces
// removed (RemoveAllNamespaces), UTF-8 without byte-order mark; only the root element and
// what lies inside it are kept. Returns "" on success, otherwise a text beginning
// "FormatXml error: " — then the file is unchanged (the new content replaces it atomically).
std::string formatXml(const std::filesystem::path& fileName);

// True when the text is a well-formed XML document.
bool isXmlValid(std::string_view xml) noexcept;

// Appends the root element of file2 as the last child of file1's root element and saves the
// result to file3 (indented UTF-8 with an XML declaration). False on any failure; file3 is then
// unchanged.
bool mergeXml(const std::filesystem::path& file1, const std::filesystem::path& file2,
              const std::filesystem::path& file3) noexcept;

// Rebuilds `element` below `targetParent` with local names only: namespace declarations are
// dropped, other attributes keep their local name and value, non-element children are copied
// unchanged. Returns the new element. Throws XmlError when two attributes of one element share
// a local name or a name has no local part; `targetParent` may then hold a partial copy.
pugi::xml_node RemoveAllNamespaces(pugi::xml_node element, pugi::xml_node targetParent);

// The same on a text holding one element (anything outside it is dropped); the result is
// indented by two spaces, without declaration. Throws XmlError on malformed input.
std::string RemoveAllNamespaces(std::string_view elementXml);

} // namespace zonara::net
