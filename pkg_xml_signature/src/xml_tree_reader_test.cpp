#include "pkg_xml_signature/src/xml_tree_reader.h"

#include <gtest/gtest.h>
#include <libxml/xmlmemory.h>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// The blocks libxml2 holds, counted while a test has its allocator in place.
qsizetype libxml2BlocksHeld = 0;

void* countedMalloc(size_t size) {
    ++libxml2BlocksHeld;
    return malloc(size);
}

void* countedRealloc(void* block, size_t size) {
    if (!block)
        ++libxml2BlocksHeld;
    return realloc(block, size);
}

void countedFree(void* block) {
    if (block)
        --libxml2BlocksHeld;
    free(block);
}

char* countedStrdup(const char* text) {
    ++libxml2BlocksHeld;
    return strdup(text);
}

// libxml2's allocator counts its blocks while the test runs.
class CountedLibxml2Blocks {
public:
    CountedLibxml2Blocks() {
        xmlMemGet(&free_, &malloc_, &realloc_, &strdup_);
        xmlMemSetup(&countedFree, &countedMalloc, &countedRealloc, &countedStrdup);
    }
    ~CountedLibxml2Blocks() { xmlMemSetup(free_, malloc_, realloc_, strdup_); }

private:
    xmlFreeFunc free_ = nullptr;
    xmlMallocFunc malloc_ = nullptr;
    xmlReallocFunc realloc_ = nullptr;
    xmlStrdupFunc strdup_ = nullptr;
};

// A tree that fails on the element named `failOn`, counting the events it gets.
class FailingTree final : public XmlReadEvents {
public:
    explicit FailingTree(QString failOn) : failOn_(std::move(failOn)) {}
    void startElement(const XmlStartTag& tag) override {
        ++events;
        if (tag.name == failOn_)
            throw std::runtime_error("the tree failed");
    }
    void endElement() override { ++events; }
    void characters(QString, bool) override { ++events; }
    int events = 0;

private:
    QString failOn_;
};

// What a tree throws from inside the parser comes out of the read once the parser has
// returned, with the parse stopped and its context freed: a throw through the parser's C
// frames would leave both.
TEST(XmlTreeReaderTest, WhatTheTreeThrowsEndsTheReadAndFreesTheParser) {
    for (const XmlNamespaces namespaces : {XmlNamespaces::Processed, XmlNamespaces::AsWritten}) {
        const QByteArray xml("<a><b>texto</b><c/><d/></a>");
        const auto read = [&] {
            FailingTree tree(QStringLiteral("b"));
            EXPECT_THROW(readXmlEvents(xml, namespaces, tree), std::runtime_error);
            EXPECT_EQ(tree.events, 2);
        };
        read();
        const CountedLibxml2Blocks counted;
        read();
        EXPECT_EQ(libxml2BlocksHeld, 0);
    }
}

} // namespace
