#include "pkg_xml_signature/src/xml_tree_reader.h"

#include "pkg_utils/exceptions/app_exception.h"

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

// The operator reads what is wrong in Portuguese, with where it is; the log keeps the
// parser's own words too.
TEST(XmlTreeReaderTest, MalformedDocumentIsToldInPortuguese) {
    const struct {
        const char* xml;
        const char* message;
        const char* logged;
    } cases[] = {
        {"<a><b></a>", "XML inválido: a etiqueta de fim não corresponde à de início (linha 1, coluna 11).",
         "mismatch"},
        {"<a/><b/>", "XML inválido: conteúdo extra no fim do documento (linha 1, coluna 5).", "Extra content"},
        {"<a>&x;</a>", "XML inválido: entidade não declarada (linha 1, coluna 7).", "Entity 'x' not defined"},
        {"<a>P\xe3o</a>", "XML inválido: caractere inválido (linha 1, coluna 5).", "UTF-8"},
        {"<?xml version=\"1.0\" encoding=\"ebcdic-x\"?><a/>",
         "XML inválido: conteúdo codificado incorretamente ou codificação não suportada (linha 1, coluna 40).",
         "Unsupported encoding"},
        {"<a x=\"1\" x=\"2\"/>", "XML inválido: atributo repetido (linha 1, coluna 15).", "redefined"},
        {"<p:a/>", "XML inválido: prefixo de namespace não declarado (linha 1, coluna 5).", "prefix p"},
        {"<a", "XML inválido: o documento não é um XML bem formado (linha 1, coluna 3).", "Couldn't find end"},
    };
    for (const auto& c : cases) {
        FailingTree neverFails{QString()};
        try {
            readXmlEvents(QByteArray(c.xml), XmlNamespaces::Processed, neverFails);
            ADD_FAILURE() << "read " << c.xml;
        } catch (const FormatException& e) {
            EXPECT_EQ(e.text().toStdString(), c.message);
            EXPECT_TRUE(e.logText().contains(QLatin1String(c.logged))) << e.logText().toStdString();
        }
    }
}

} // namespace
