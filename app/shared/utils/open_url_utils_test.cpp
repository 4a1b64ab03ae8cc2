#include <gtest/gtest.h>

#include "app/shared/utils/open_url_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/url_handler_recorder.h"

namespace open_url_utils_test {

// Every scheme has a handler here, so only the check stands between an address and the system.
TEST(OpenUrlUtilsTest, HandsTheSystemOnlyAnAbsoluteHttpsAddress) {
    UrlHandlerRecorder sistema({QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                                QStringLiteral("javascript"), QStringLiteral("ftp"), QStringLiteral("fenmar")});
    const QUrl aceito(QStringLiteral("https://painel.example/conta?id=1&aba=pix"));
    OpenUrlUtils::open(aceito);
    for (const char* recusado : {"http://painel.example/conta", "file:///etc/passwd", "javascript:alert(1)",
                                 "fenmar://abrir", "ftp://painel.example/x", "/conta", "https:conta", ""}) {
        try {
            OpenUrlUtils::open(QUrl(QString::fromLatin1(recusado)));
            ADD_FAILURE() << recusado << " was opened";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("O endereço informado não é válido.")) << recusado;
        }
    }
    ASSERT_EQ(sistema.abertos.size(), 1);
    EXPECT_EQ(sistema.abertos.front(), aceito);
}

}  // namespace open_url_utils_test
