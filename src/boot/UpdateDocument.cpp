/*
 * Turns the update document's XML into an UpdateDocument; a parse failure is passed on to the
 * caller.
 */
#include "boot/UpdateDocument.h"

#include "runtime/codec/Xml.h"
#include "runtime/value/Conversions.h"

rt::Result<UpdateDocument> UpdateDocument::parse(std::span<const uint8_t> xml, int platformId) {
    auto doc = rt::Xml::parse(xml);
    if (!doc) return rt::Result<UpdateDocument>::failure(doc);
    rt::XmlNode root = doc.value().root();
    rt::XmlNode version = root.child("version");
    UpdateDocument d;
    d.max = rt::numberToInt32(version.attrNumber("max"));
    // Packs keep the document's order; none is sorted or compared with max here.
    for (const rt::XmlNode& u : version.children("update")) {
        d.packs.push_back(
            {rt::numberToInt32(u.attrNumber("version")), u.attr("zipPath"), u.attrNumber("size")});
    }
    // platformId 2007 reads the element "main2007".
    d.mainUrl = root.child("main" + std::to_string(platformId)).text();
    return rt::Result<UpdateDocument>::success(std::move(d));
}
