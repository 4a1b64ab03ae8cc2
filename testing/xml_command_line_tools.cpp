/*
 * Verifies, signs, canonicalises and validates XML for tests. The xmlsec1 and xmllint wrappers
 * write the document into a temporary folder, hand its path to the program and judge by the exit
 * code. Schema validation starts no program: it calls libxml2 in this process, under one mutex
 * that also guards a table of parsed schemas. One collector turns libxml2's messages into text,
 * both while a schema is parsed and while a document is read and validated.
 */
#include "testing/xml_command_line_tools.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <mutex>

namespace xml_command_line_tools_impl {

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No shell is involved, so a path with spaces needs no quoting. A program that does not start
// leaves the exit code at -1, and a crash gives -1 too, so neither passes the callers' comparison
// with zero.
ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForStarted(10000))
        return run;
    run.started = true;
    process.waitForFinished(60000);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Each name gets its own option: "a" and "b" become --id-attr:Id a --id-attr:Id b.
QStringList idArguments(const QStringList& idAttributes) {
    QStringList arguments;
    for (const QString& id : idAttributes)
        arguments << QStringLiteral("--id-attr:Id") << id;
    return arguments;
}

// libxml2's messages, one a line, as xmllint prints them: "document.xml:3: message".
void collectError(void* context, xmlErrorPtr error) {
    // `context` must be the QString registered along with this function, as the cast cannot check
    // it.
    if (!error || !error->message) return;
    QString& errors = *static_cast<QString*>(context);
    errors += QString::fromUtf8(error->file ? error->file : "document.xml") + u':' + QString::number(error->line) +
              QStringLiteral(": ") + QString::fromUtf8(error->message);
    if (!errors.endsWith(u'\n')) errors += u'\n';
}

std::mutex& schemasMutex() {
    static std::mutex mutex;
    return mutex;
}

// Parsing the fiscal schemas (with the signature schema they import) takes far longer than
// validating a message against them, and a stand-in validates every request: each file is
// parsed once per process and kept to its end. Called under schemasMutex().
xmlSchemaPtr parsedSchema(const QString& path, QString& errors) {
    // Keyed by the path as given: a file changed after its first successful parse is not read
    // again. The table keeps ownership, so callers must not free the schema they get.
    static QHash<QString, xmlSchemaPtr> parsed;
    const auto found = parsed.constFind(path);
    if (found != parsed.cend()) return *found;
    xmlSetStructuredErrorFunc(&errors, collectError);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(QFile::encodeName(path).constData());
    xmlSchemaPtr schema = parser ? xmlSchemaParse(parser) : nullptr;
    if (parser) xmlSchemaFreeParserCtxt(parser);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // A failure is not kept, so the next call parses the file again and gathers the messages for
    // its own caller.
    if (schema) parsed.insert(path, schema);
    return schema;
}

} // namespace xml_command_line_tools_impl

XmlsecVerification verifyWithXmlsec(const QByteArray& signedXml, const QString& trustedCaPemPath,
                                    const QStringList& idAttributes) {
    namespace impl = xml_command_line_tools_impl;
    // The folder is deleted when this function returns, by which time runTool() and its QProcess
    // are finished with the file.
    QTemporaryDir dir;
    const QString path = impl::writeTemp(dir, QStringLiteral("signed.xml"), signedXml);
    QStringList arguments{QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), trustedCaPemPath};
    arguments << impl::idArguments(idAttributes) << path;
    const impl::ToolRun run = impl::runTool(QStringLiteral("xmlsec1"), arguments);
    XmlsecVerification result;
    result.available = run.started;
    result.verified = run.started && run.exitCode == 0;
    result.output = QString::fromUtf8(run.out + run.err);
    return result;
}

QByteArray xmlsecSignatureTemplate(const QString& referenceUri) {
    const QByteArray c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
    const QByteArray dsig = "http://www.w3.org/2000/09/xmldsig#";
    // Null and empty differ: null leaves the attribute out, an empty string writes URI="", which
    // means the whole document, and "#a1" writes URI="#a1".
    const QByteArray uri = referenceUri.isNull() ? QByteArray() : " URI=\"" + referenceUri.toUtf8() + '"';
    return "<Signature xmlns=\"" + dsig + "\"><SignedInfo><CanonicalizationMethod Algorithm=\"" + c14n +
           "\"/><SignatureMethod Algorithm=\"" + dsig + "rsa-sha1\"/><Reference" + uri +
           "><Transforms><Transform Algorithm=\"" + dsig + "enveloped-signature\"/><Transform Algorithm=\"" +
           c14n + "\"/></Transforms><DigestMethod Algorithm=\"" + dsig +
           "sha1\"/><DigestValue/></Reference></SignedInfo><SignatureValue/><KeyInfo><X509Data/></KeyInfo>"
           "</Signature>";
}

QByteArray signWithXmlsec(const QByteArray& templateXml, const QString& privateKeyPemPath,
                          const QString& certificatePemPath, const QStringList& idAttributes) {
    namespace impl = xml_command_line_tools_impl;
    QTemporaryDir dir;
    const QString path = impl::writeTemp(dir, QStringLiteral("template.xml"), templateXml);
    // The certificate follows the key after a comma so that xmlsec1 loads both and can fill the
    // template's X509Data with it.
    QStringList arguments{QStringLiteral("--sign"), QStringLiteral("--privkey-pem"),
                          privateKeyPemPath + u',' + certificatePemPath};
    arguments << impl::idArguments(idAttributes) << path;
    const impl::ToolRun run = impl::runTool(QStringLiteral("xmlsec1"), arguments);
    return run.exitCode == 0 ? run.out : QByteArray();
}

QByteArray canonicalWithXmllint(const QByteArray& xml) {
    namespace impl = xml_command_line_tools_impl;
    QTemporaryDir dir;
    const QString path = impl::writeTemp(dir, QStringLiteral("document.xml"), xml);
    const impl::ToolRun run = impl::runTool(QStringLiteral("xmllint"), {QStringLiteral("--c14n"), path});
    return run.exitCode == 0 ? run.out : QByteArray();
}

XmllintValidation validateWithXmllint(const QByteArray& xml, const QString& schemaPath) {
    namespace impl = xml_command_line_tools_impl;
    XmllintValidation result;
    if (!QFile::exists(schemaPath)) {
        result.output = QStringLiteral("schema not found: ") + schemaPath;
        return result;
    }
    // The validator runs in this process: a schema that is there but does not parse is a failure
    // to report, not a tool missing from this machine that a test may skip for.
    result.available = true;
    // Held until the function returns, so the table, the shared schema and the validation are used
    // by one thread at a time.
    const std::lock_guard<std::mutex> guard(impl::schemasMutex());
    xmlSchemaPtr schema = impl::parsedSchema(schemaPath, result.output);
    if (!schema) return result;
    QString errors;
    // Registered only after parsedSchema(), which clears the handler whenever it parses a file;
    // set earlier, it would be lost on the first call for a schema.
    xmlSetStructuredErrorFunc(&errors, impl::collectError);
    // A document that is not well formed gives null here: `valid` stays false and `errors` already
    // holds the parser's messages. XML_PARSE_NONET keeps the parser from fetching anything over
    // the network.
    xmlDocPtr document = xmlReadMemory(xml.constData(), int(xml.size()), "document.xml", nullptr, XML_PARSE_NONET);
    if (document) {
        xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(schema);
        xmlSchemaSetValidStructuredErrors(validation, impl::collectError, &errors);
        // Zero alone means valid; a positive result is a validation error and -1 an internal one.
        result.valid = xmlSchemaValidateDoc(validation, document) == 0;
        xmlSchemaFreeValidCtxt(validation);
        xmlFreeDoc(document);
    }
    // `errors` is a local, so libxml2 must let go of its address before the function returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    result.output = result.valid ? QStringLiteral("document.xml validates") : errors;
    return result;
}
