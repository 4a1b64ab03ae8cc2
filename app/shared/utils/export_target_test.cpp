/*
 * Runs the text, PDF and XML exports from end to end against fakes instead of a real screen, cloud
 * or share dialog. For text and PDF, a scripted operator supplies the answers through a share
 * environment and records the calls, and the tests compare those records and the resulting
 * message. XML goes through a fake share plugin that captures the file it receives. Source files
 * are written to the fixture's working folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/shared/utils/pdf_utils.h"
#include "app/shared/utils/txt_utils.h"
#include "app/shared/utils/xml_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/temp_folder.h"
#include "testing/flow_testing.h"

namespace export_target_test {

// A share environment that answers as a scripted operator would and records what it was asked.
struct Operador {
    // The defaults describe an operator with a screen and a PDF reader who chooses this computer,
    // so a case sets only what differs.
    bool screen = true;
    std::optional<EnumSharingMode> mode = EnumSharingMode::SO;
    QString folder;
    std::optional<QString> link;
    bool pdfReader = true;
    QStringList uploaded, linksShown, opened, offeredToOpen;

    // The callbacks capture this, so the operator must outlive the environment and must not be
    // moved meanwhile. They read the fields when called, so answers changed later still take
    // effect.
    ShareEnvironment environment() {
        ShareEnvironment e;
        e.hasScreen = [this] { return screen; };
        // A coroutine lambda reaches its captures through the closure object, so the environment
        // holding it must stay alive until the awaited task ends.
        e.askMode = [this]() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return mode; };
        // Files are recorded before the link is returned, so an upload that yields no link still
        // counts as one.
        e.upload = [this](const QStringList& files, const QString&, EnumSharingMode) {
            uploaded << files;
            return link;
        };
        e.showDownloadLink = [this](const QString& l, const QString& title) { linksShown << l + "|" + title; };
        e.askFolder = [this](const QString&) -> QCoro::Task<QString> { co_return QString(folder); };
        e.showOpenFile = [this](const QString& path) { offeredToOpen << path; };
        // The path is recorded even when the answer is false; the case without a reader therefore
        // expects one opened file along with its error.
        e.openFile = [this](const QString& path) {
            opened << path;
            return pdfReader;
        };
        return e;
    }
};

class ExportTargetTest : public WorkingFolderTest {
protected:
    // The file object closes when the method returns, which flushes the bytes before an export
    // reads the path.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder().file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Gives the message of an AppException, or an empty text when nothing was thrown. Other
    // exception types pass through and fail the test.
    static QString failure(const std::function<void()>& run) {
        try {
            run();
        } catch (const AppException& e) {
            return e.text();
        }
        return QString();
    }
};

TEST_F(ExportTargetTest, TextGoesIntoTheChosenFolderUnderASafeName) {
    const QString source = write("relatorio.txt", "linha 1\n");
    // A folder apart from the source file, so the later count of one file covers only what the
    // export put there.
    QDir().mkpath(folder().file("destino"));
    Operador op;
    op.folder = folder().file("destino");
    ShareEnvironment env = op.environment();

    ScreenTest::await(TxtUtils::exportar(source, "../vendas/maio.txt", env));
    // From "../vendas/maio.txt" the leading dots are dropped and each slash becomes an underscore,
    // so the requested name cannot lead out of the chosen folder.
    const QString target = QDir(op.folder).filePath("_vendas_maio.txt");
    ASSERT_EQ(op.offeredToOpen, QStringList{target});
    QFile copied(target);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "linha 1\n");
    EXPECT_TRUE(QDir(op.folder).entryList(QDir::Files).size() == 1);

    // A second export of the same name replaces the first.
    const QString newer = write("relatorio2.txt", "linha 2\n");
    ScreenTest::await(TxtUtils::exportar(newer, "../vendas/maio.txt", env));
    // open() fails on a file that is already open, and reopening also puts the reading position
    // back at the start.
    copied.close();
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "linha 2\n");
}

TEST_F(ExportTargetTest, EachTargetAndRefusal) {
    const QString source = write("doc.pdf", "%PDF-1.4");
    struct Case {
        const char* what;
        std::function<void(Operador&)> setUp;
        bool pdf;
        const char* message;  // empty: no failure
        // Expected sizes of the operator's records, compared after the export has ended or failed.
        int uploads, links, opened;
    };
    // Text and PDF exports fail with different messages when there is no screen, so both are
    // listed. A cancelled target or folder expects an empty message and empty records.
    const std::vector<Case> cases = {
        {"txt without screen", [](Operador& o) { o.screen = false; }, false,
         "Não foi possível obter o contexto para solicitação do modo de compartilhamento.", 0, 0, 0},
        {"pdf without screen", [](Operador& o) { o.screen = false; }, true,
         "Não foi possível solicitar o modo de compartilhamento.", 0, 0, 0},
        {"no target chosen", [](Operador& o) { o.mode.reset(); }, true, "", 0, 0, 0},
        {"cloud without link", [](Operador& o) { o.mode = EnumSharingMode::AWS; }, false,
         "Não foi possível gerar o link de download.", 1, 0, 0},
        {"cloud with empty link", [](Operador& o) { o.mode = EnumSharingMode::AWS_SEM_COMPACTAR, o.link = ""; }, true,
         "Não foi possível gerar o link de download.", 1, 0, 0},
        {"cloud link shown", [](Operador& o) { o.mode = EnumSharingMode::AWS, o.link = "https://x/y"; }, true, "", 1, 1, 0},
        {"pdf opened", [](Operador&) {}, true, "", 0, 0, 1},
        {"pdf without reader", [](Operador& o) { o.pdfReader = false; }, true,
         "Nenhum aplicativo leitor de pdf instalado no aparelho.", 0, 0, 1},
        {"txt folder cancelled", [](Operador& o) { o.folder = QString(); }, false, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Operador op;
        c.setUp(op);
        // A named local, because the exports work with the caller's environment and it has to last
        // through the await.
        ShareEnvironment env = op.environment();
        const QString message = failure([&] {
            if (c.pdf)
                ScreenTest::await(PdfUtils::exportar(source, "Relatório", env));
            else
                ScreenTest::await(TxtUtils::exportar(source, "Relatório", env));
        });
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(op.uploaded.size(), c.uploads) << c.what;
        EXPECT_EQ(op.linksShown.size(), c.links) << c.what;
        EXPECT_EQ(op.opened.size(), c.opened) << c.what;
        // Holds for the whole table because no case here copies a text file into a folder; the
        // previous test covers that path.
        EXPECT_TRUE(op.offeredToOpen.isEmpty()) << c.what;
    }
}

// Stands in for the share dialog: it keeps the last call's arguments and answers with a fixed
// response. The list must not be empty, since its first file is read.
class RecordingSharePlugin : public SharePlugin {
public:
    std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                  std::optional<EnumSharingMode>) override {
        this->files = files;
        this->title = title;
        QFile f(files.first());
        // Read during the call, so the later check does not depend on the file still being there.
        if (f.open(QIODevice::ReadOnly)) content = f.readAll();
        return SharePluginResponse{"salvo", EnumSharingMode::SO};
    }
    QStringList files;
    QString title;
    QByteArray content;
};

TEST_F(ExportTargetTest, RejectedXmlIsWrittenAsUtf8AndShared) {
    RecordingSharePlugin plugin;
    // The first share leaves an earlier file and record behind; the final content check then shows
    // that the second XML fully replaced it.
    ScreenTest::await(XmlUtils::shareXML("<NFe>Ação</NFe>", plugin));
    const auto response = ScreenTest::await(XmlUtils::shareXML("<NFe>São Paulo</NFe>", plugin));
    // Stops here if there is no response, because the next line dereferences it.
    ASSERT_TRUE(response);
    EXPECT_EQ(response->text, "salvo");
    ASSERT_EQ(plugin.files.size(), 1);
    EXPECT_TRUE(plugin.files.first().endsWith("/nota_fiscal_rejeitada.xml"));
    EXPECT_EQ(plugin.title, "XML de nota fiscal rejeitada.");
    // Compared as bytes: "ã" must arrive as the two bytes 0xC3 0xA3, which a Latin-1 file would
    // not contain.
    EXPECT_EQ(plugin.content, QString("<NFe>São Paulo</NFe>").toUtf8());
}

}  // namespace export_target_test
