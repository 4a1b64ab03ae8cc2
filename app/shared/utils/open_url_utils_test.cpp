#include <gtest/gtest.h>

#include <QFile>

#include "app/shared/utils/logger.h"
#include "app/shared/utils/open_url_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/temp_folder.h"
#include "testing/url_handler_recorder.h"

namespace open_url_utils_test {

class OpenUrlUtilsTest : public WorkingFolderTest {};

// Every scheme has a handler here, so only the check stands between an address and the system.
TEST_F(OpenUrlUtilsTest, HandsTheSystemOnlyAnAbsoluteHttpsAddress) {
    UrlHandlerRecorder sistema({QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                                QStringLiteral("javascript"), QStringLiteral("ftp"), QStringLiteral("mailto"),
                                QStringLiteral("fenmar")});
    const QUrl aceito(QStringLiteral("https://painel.example/conta?id=1&aba=pix&token=a%26b"));
    OpenUrlUtils::open(aceito);
    for (const char* recusado : {"http://painel.example/conta", "file:///etc/passwd", "javascript:alert(1)",
                                 "fenmar://abrir", "ftp://painel.example/x", "mailto:a@b.com", "/conta", "https:conta",
                                 "https:///sem-host", "https://a b", "http://painel.example/?dados=segredo-1", ""}) {
        try {
            OpenUrlUtils::open(QUrl(QString::fromLatin1(recusado)));
            ADD_FAILURE() << recusado << " was opened";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("O endereço informado não é válido.")) << recusado;
        }
    }
    ASSERT_EQ(sistema.abertos.size(), 1);
    EXPECT_EQ(sistema.abertos.front(), aceito);
    EXPECT_EQ(sistema.abertos.front().query(QUrl::FullyEncoded), QStringLiteral("id=1&aba=pix&token=a%26b"))
        << "the query reaches the browser as it was";

    // A refused address may carry a token: the log names its scheme only.
    QByteArray logged;
    for (const QString& path : Logger::getFiles()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) logged += file.readAll();
    }
    EXPECT_TRUE(logged.contains("fenmar"));
    EXPECT_FALSE(logged.contains("segredo"));
}

}  // namespace open_url_utils_test
