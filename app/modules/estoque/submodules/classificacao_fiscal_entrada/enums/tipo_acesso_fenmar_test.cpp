/*
 * Checks which address each kind of access yields, which links are refused and what the log then
 * says, and that a taken address reaches the system's URL handler. The public address comes from
 * an environment variable set by each test.
 */
#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/scoped_environment_variable.h"
#include "testing/temp_folder.h"
#include "testing/url_handler_recorder.h"

namespace tipo_acesso_fenmar_test {

class TipoAcessoFenmarTest : public WorkingFolderTest {};

// The links a classification answer may bring, as the tax-data stand-in sends them.
TEST_F(TipoAcessoFenmarTest, OnlyAnAbsoluteHttpsLinkIsOpenedAndTheSiteKeepsItsOwnAddress) {
    ScopedEnvironmentVariable publico(TipoAcessoFenmarHelper::kEnderecoPublicoSetting);
    // The public address has a query of its own, so the result below shows that it is replaced and
    // not extended: origem=pdv disappears and id=42&aba=fiscal takes its place.
    publico.set("https://fenmar.example/conhecer?origem=pdv");
    const QString link = QStringLiteral("https://app.fenmar.example/produtos/42?id=42&aba=fiscal");
    EXPECT_EQ(TipoAcessoFenmarHelper::getUrl(TipoAcessoFenmar::acessar, link).toString(), link);
    // The public site with the link's query: never the link's host or path.
    EXPECT_EQ(TipoAcessoFenmarHelper::getUrl(TipoAcessoFenmar::conhecer, link).toString(),
              QStringLiteral("https://fenmar.example/conhecer?id=42&aba=fiscal"));

    // Each text fails for its own reason: nothing left after trimming, another scheme, a path
    // without scheme or host, https without a host, or a space that strict parsing does not
    // accept. The last one carries a token for the log check further down.
    const char* recusados[] = {"", "   ", "http://app.fenmar.example/x", "file:///etc/passwd", "javascript:alert(1)",
                               "fenmar://abrir", "/produtos/42", "https://", "https://exa mple.com/x",
                               "http://app.fenmar.example/x?token=segredo-do-link"};
    for (const char* recusado : recusados) {
        // Both kinds must refuse, because the link is checked before the kind is looked at.
        for (TipoAcessoFenmar tipo : {TipoAcessoFenmar::acessar, TipoAcessoFenmar::conhecer}) {
            try {
                TipoAcessoFenmarHelper::getUrl(tipo, QString::fromLatin1(recusado));
                // Reports the accepted link without ending the test, so the remaining ones are
                // still tried.
                ADD_FAILURE() << recusado << " was taken";
            } catch (const AppException& e) {
                EXPECT_EQ(e.text(), QStringLiteral("O endereço informado pelo Fenmar não é válido.")) << recusado;
            }
        }
    }

    // A refused link is logged by its scheme alone: its query may carry the user's token.
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Endereço recusado (link do Fenmar, esquema \"http\")."))) << log.toStdString();
    // Pieces of the refused links: a query value, a file path, a host and a script call.
    for (const char* parte : {"segredo-do-link", "/etc/passwd", "app.fenmar.example", "alert("})
        EXPECT_FALSE(log.contains(QString::fromLatin1(parte))) << parte;

    // Without the public address the installation says so, and nothing is opened.
    publico.set(QByteArray());
    // The link itself is good here, so the exception comes from reading the empty setting.
    EXPECT_THROW(TipoAcessoFenmarHelper::getUrl(TipoAcessoFenmar::conhecer, link), DeploymentSettingException);
}

TEST_F(TipoAcessoFenmarTest, OpensTheAddressInTheSystemsHandlerAndSaysSoWhenNoneTakesIt) {
    ScopedEnvironmentVariable publico(TipoAcessoFenmarHelper::kEnderecoPublicoSetting);
    publico.set("https://fenmar.example/");
    {
        // Lives only in this block, so the second half of the test runs without a handler.
        UrlHandlerRecorder navegador;
        TipoAcessoFenmarHelper::abrir(TipoAcessoFenmar::acessar, QStringLiteral("https://app.fenmar.example/p?id=7"));
        // Refused while the address is being worked out, before any opening, so the recorder still
        // holds just the first address.
        EXPECT_THROW(TipoAcessoFenmarHelper::abrir(TipoAcessoFenmar::acessar, QStringLiteral("file:///tmp/x")),
                     AppException);
        ASSERT_EQ(navegador.abertos.size(), 1);
        EXPECT_EQ(navegador.abertos.front(), QUrl(QStringLiteral("https://app.fenmar.example/p?id=7")));
    }
    // The tests' platform has no browser of its own.
    try {
        TipoAcessoFenmarHelper::abrir(TipoAcessoFenmar::conhecer, QStringLiteral("https://app.fenmar.example/p?id=7"));
        ADD_FAILURE() << "opened without a handler";
    } catch (const AppException& e) {
        // Not the message of a refused link: the address was accepted and only the opening failed.
        EXPECT_EQ(e.text(), QStringLiteral("Não foi possível abrir o endereço no navegador."));
    }
}

}  // namespace tipo_acesso_fenmar_test
