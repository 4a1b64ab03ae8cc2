// The stand-ins of the outside services on loopback, so that the application can be tried on one
// machine without any of them (scripts/try.sh). It prints the settings that point the
// application at the stand-ins and what the newcomer types, one NAME=value a line, then "READY";
// it serves until its standard input ends (whoever started it has gone) or it is asked to stop,
// and then removes its throw-away files.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSslCertificate>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "pkg_utils/utils/deployment_settings.h"
#include "testing/escpos_decoder.h"
#include "testing/loopback_http_server.h"
#include "testing/network_printer_capture.h"
#include "testing/stand_ins/app_entregador/app_entregador_server.h"
#include "testing/stand_ins/aws/aws_bucket_server.h"
#include "testing/stand_ins/balanca/balanca_serial_emulada.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "testing/stand_ins/cep/cep_server.h"
#include "testing/stand_ins/conta_digital/conta_digital_server.h"
#include "testing/stand_ins/dorvak/dorvak_server.h"
#include "testing/stand_ins/geocodificacao/geocodificacao_server.h"
#include "testing/stand_ins/ifood/ifood_server.h"
#include "testing/stand_ins/mapa/mapa_tiles_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/oskel_api/produto_consulta_catalogo.h"
#include "testing/stand_ins/pagamento_hub/pagamento_hub_server.h"
#include "testing/stand_ins/sefaz/sefaz_server.h"
#include "testing/stand_ins/whatsapp/whatsapp_gateway_server.h"
#include "testing/temp_folder.h"

namespace {

// The driver app's keys (64 hexadecimal characters each), for the stand-in and the application.
constexpr const char* kChaveAppEntregador = "5e1f0c2d3b4a59687766554433221100ffeeddccbbaa99887766554433221100";
constexpr const char* kChaveConsultaAppEntregador = "00112233445566778899aabbccddeeff0123456789abcdef0123456789abcdef";

void print(const char* name, const QString& value) {
    std::printf("%s=%s\n", name, value.toUtf8().constData());
}

// An NF-e a supplier issued to the shop: an access key of number `numero` (its check digit
// left at 0: nothing here checks it), and the summary and full document the DF-e distribution
// hands out of it.
QString chaveDeFornecedor(int numero) {
    return QStringLiteral("3526054455566600017755001%1").arg(numero, 9, 10, QLatin1Char('0')) + u'1' +
           QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + u'0';
}

QByteArray resumoDeFornecedor(const QString& chave, const QString& valor, const QString& emissao) {
    return QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>%1</chNFe>"
                          "<CNPJ>44555666000177</CNPJ><xNome>Distribuidora Aurora Ltda</xNome><IE>123456789012</IE>"
                          "<dhEmi>%3</dhEmi><tpNF>1</tpNF><vNF>%2</vNF><cSitNFe>1</cSitNFe></resNFe>")
        .arg(chave, valor, emissao)
        .toUtf8();
}

QByteArray documentoDeFornecedor(const QString& chave, int numero, const QString& emissao) {
    return QStringLiteral(
               "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\" versao=\"4.00\">"
               "<ide><cUF>35</cUF><cNF>%2</cNF><natOp>Venda</natOp><mod>55</mod><serie>1</serie><nNF>%3</nNF>"
               "<dhEmi>%5</dhEmi><tpNF>1</tpNF></ide><emit><CNPJ>44555666000177</CNPJ>"
               "<xNome>Distribuidora Aurora Ltda</xNome><IE>123456789012</IE><CRT>3</CRT></emit>"
               "<det nItem=\"1\"><prod><cProd>REF-350</cProd><cEAN>7891000100103</cEAN><xProd>Refrigerante lata 350 ml</xProd>"
               "<NCM>22021000</NCM><CFOP>5405</CFOP><uCom>UN</uCom><qCom>12.0000</qCom><vUnCom>4.7916666667</vUnCom>"
               "<vProd>57.50</vProd><cEANTrib>7891000100103</cEANTrib><uTrib>UN</uTrib><qTrib>12.0000</qTrib>"
               "<vUnTrib>4.7916666667</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
               "<modBC>3</modBC><vBC>57.50</vBC><pICMS>18.00</pICMS><vICMS>10.35</vICMS></ICMS00></ICMS></imposto></det>"
               "<total><ICMSTot><vBC>57.50</vBC><vICMS>10.35</vICMS><vProd>57.50</vProd><vNF>57.50</vNF></ICMSTot></total>"
               "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>%1</chNFe>"
               "<dhRecbto>%5</dhRecbto><nProt>13526%4</nProt><cStat>100</cStat>"
               "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
        .arg(chave)
        .arg(numero, 8, 10, QLatin1Char('0'))
        .arg(numero)
        .arg(chave.right(10), emissao)
        .toUtf8();
}

// What the shop's suppliers issued to it just now, as the DF-e distribution hands it out
// (issued within the invoice list's first period, the last three months): an NF-e's summary and
// then its full document (stored once, waiting for its stock entry) and the summary of another
// whose issuer cancelled it (never stored). STAND_IN_SEFAZ_DFE_NOTAS adds that many more
// summaries, a day apart, every fifth followed by its full document, to try the list with a long
// series (50 documents go out per reply). Answers the full document of one more NF-e of that
// supplier, published too, whose stock entry scripts/try.sh writes as made, so that a return to
// the supplier can be tried at once.
QByteArray publicarNotasDeFornecedores(SefazServer& sefaz) {
    // SEFAZ's time form, with the offset written out.
    const QDateTime hoje = QDateTime::currentDateTime().toOffsetFromUtc(-3 * 60 * 60);
    const QString agora = hoje.toString(Qt::ISODate);
    const QString resumo = QStringLiteral("resNFe_v1.01.xsd");
    const QString completo = QStringLiteral("procNFe_v4.00.xsd");
    const QString chave = QStringLiteral("35260544555666000177550010000045611000045614");
    const QString cancelada = QStringLiteral("35260544555666000177550010000045621000045620");
    sefaz.publicarDfe(resumo, resumoDeFornecedor(chave, QStringLiteral("57.50"), agora));
    sefaz.publicarDfe(completo, documentoDeFornecedor(chave, 4561, agora));
    sefaz.publicarDfe(resumo, resumoDeFornecedor(cancelada, QStringLiteral("120.00"), agora));
    sefaz.publicarDfe(QStringLiteral("resEvento_v1.01.xsd"),
                      QStringLiteral("<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>35</cOrgao>"
                                     "<CNPJ>44555666000177</CNPJ><chNFe>%1</chNFe><dhEvento>2026-05-09T09:00:00-03:00</dhEvento>"
                                     "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento>"
                                     "<dhRecbto>2026-05-09T09:00:01-03:00</dhRecbto><nProt>135260000045621</nProt></resEvento>")
                          .arg(cancelada)
                          .toUtf8());
    const int mais = std::clamp(qEnvironmentVariableIntValue("STAND_IN_SEFAZ_DFE_NOTAS"), 0, 5000);
    for (int i = 1; i <= mais; ++i) {
        const int numero = 5000 + i;
        const QString chaveDaSerie = chaveDeFornecedor(numero);
        const QString emissao = hoje.addDays(-(i % 80)).toString(Qt::ISODate);
        sefaz.publicarDfe(resumo, resumoDeFornecedor(chaveDaSerie, QString::number(10.0 + i * 1.37, 'f', 2), emissao));
        if (i % 5 == 0) sefaz.publicarDfe(completo, documentoDeFornecedor(chaveDaSerie, numero, emissao));
    }
    const QByteArray entregue = documentoDeFornecedor(chaveDeFornecedor(4571), 4571, agora);
    sefaz.publicarDfe(completo, entregue);
    return entregue;
}

}  // namespace

int main(int argc, char** argv) {
    // The receipt printer draws what it prints; drawing text needs Qt's fonts, with no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Blocked before any thread starts, so every thread inherits the mask and the signals reach
    // only the sigwait below, which lets the destructors remove the throw-away files.
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, signal);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    // STAND_IN_EMPRESA=sc makes the company one in Santa Catarina accredited for PAF-NFC-e, so
    // the counter's "Menu fiscal" can be tried once NFC-e is on.
    const bool empresaSc = qEnvironmentVariable("STAND_IN_EMPRESA") == QLatin1String("sc");
    OskelApiTestCompany company =
        empresaSc ? OskelApiTestCompany::lojaFlorianopolis() : OskelApiTestCompany::mercadoExemplo();
    // STAND_IN_AMBIENTE_SERVIDOR_CLOUD (2 or 3) has the portal say the company works with a
    // server on its local network, so a device activated afterwards is asked for its address.
    if (const int ambiente = qEnvironmentVariableIntValue("STAND_IN_AMBIENTE_SERVIDOR_CLOUD"); ambiente > 0)
        company.ambienteServidorCloud = ambiente;
    OskelApiServer oskelApi;
    oskelApi.serveTestCompany(company);
    // STAND_IN_ATUALIZACAO=disponivel publishes a newer version with a checked installer, so the
    // home screen offers "ATUALIZAÇÃO DISPONÍVEL"; =obrigatoria also raises the minimum version
    // above this one ("Sistema desatualizado").
    const QString atualizacao = qEnvironmentVariable("STAND_IN_ATUALIZACAO");
    if (atualizacao == QLatin1String("disponivel") || atualizacao == QLatin1String("obrigatoria")) {
        oskelApi.serveUpdate(QStringLiteral("99.0.0"),
                             atualizacao == QLatin1String("obrigatoria") ? QStringLiteral("99.0.0") : QStringLiteral(OSKEL_APP_VERSION),
                             QByteArray("instalador de exemplo do sandbox\n").repeated(1024));
    } else {
        oskelApi.serveLatestVersion(QStringLiteral(OSKEL_APP_VERSION));
    }
    oskelApi.serveReleaseHistory(QStringLiteral(OSKEL_APP_VERSION));
    oskelApi.serveUsageReports();
    // Cognito and the bucket that documents shared by download link go to, on the same server.
    AwsBucketServer aws(oskelApi, oskelApi.baseUrl());
    // The app-linking service pairs any code typed with the kitchen display "L-1".
    LoopbackResponse vinculado;
    vinculado.body = R"({"idVinculacaoAplicativo":"L-1"})";
    oskelApi.serveAppLinking(vinculado);
    // The driver app keeps the orders the board sends and answers from them; the driver linked
    // with any code ("L-1") sets out a few streets from the shop's corner and moves on at each
    // look. The maps geocoder takes any key and finds every address at the shop's corner.
    AppEntregadorServer appEntregador(oskelApi, QString::fromLatin1(kChaveAppEntregador),
                                      QString::fromLatin1(kChaveConsultaAppEntregador));
    // The map's tiles, one colour per tile.
    MapaTilesServer mapaTiles(oskelApi);
    GeocodificacaoServer geocodificador(oskelApi);
    geocodificador.padrao({{-22.3246, -49.0871, QStringLiteral("ROOFTOP")}});
    // The product lookup answers its catalogue's barcodes (any other is not known).
    oskelApi.serveProductLookup();
    // The company's centralised base, in the cloud and as the shop's local server; the sandbox's
    // key is not known here, so the test company's token is handed out whatever password it sends.
    FakeCentralizedBase baseCentralizada(oskelApi, oskelApi.baseUrl());
    baseCentralizada.serveCompany(company.cnpj, QString());
    // Every entity the application synchronises, so two installations can exchange their data.
    // STAND_IN_BASE_CENTRALIZADA_FALHAS_CARGA_INICIAL refuses that many initial-download pages
    // first, to try what a device joining the shop shows when its download breaks off.
    const int paginasRecusadas = qEnvironmentVariableIntValue("STAND_IN_BASE_CENTRALIZADA_FALHAS_CARGA_INICIAL");
    baseCentralizada.withStore([paginasRecusadas](FakeCentralizedBaseStore& store) {
        store.serveEveryEntityOfTheApplication();
        store.failInitialPages(paginasRecusadas);
    });
    LoopbackHttpServer servidorLocal;
    servidorLocal.start();
    baseCentralizada.serveAlsoOn(servidorLocal);

    // SEFAZ's homologation, played for the test company with a certificate of its own authority;
    // on request slower, or not knowing some NCM codes, to try what the application shows then.
    SefazServer sefaz(SefazServer::Opcoes{.cnpjEmpresa = company.cnpj});
    sefaz.atrasarRespostas(qEnvironmentVariableIntValue("STAND_IN_SEFAZ_DELAY_MS"));
    sefaz.desconhecerNcms(qEnvironmentVariable("STAND_IN_SEFAZ_UNKNOWN_NCM").split(u',', Qt::SkipEmptyParts));
    const QByteArray notaEntregue = publicarNotasDeFornecedores(sefaz);
    // The maker keeps a copy of that certificate, so turning emission on takes it from the cloud.
    const TestCertificate& certificado = sefaz.certificadoEmpresa();
    const QSslCertificate x509(certificado.certificatePem, QSsl::Pem);
    oskelApi.serveCertificateCopies(
        company.cnpj, {OskelApiCertificateCopy{.id = 1,
                                               .uuid = QStringLiteral("a3c1f6d2-5b7e-4e1a-9c2d-7f4b8e0a1d35"),
                                               .nome = certificado.commonName,
                                               .vencimento = x509.expiryDate().toLocalTime().toString(Qt::ISODate),
                                               .senha = certificado.pkcs12Password,
                                               .idCsc = {},
                                               .csc = {},
                                               .pfx = certificado.pkcs12}});

    // The tax-data service, on the same server: it classifies every product with the face that
    // STAND_IN_DORVAK_CARTAO names (when unset, a valid card for a product and a summary of every
    // kind of line for an entry), to try how the product form and the entry's step show it. An
    // entry's summary comes after STAND_IN_DORVAK_ATRASO_ENTRADA_MS (3 s when unset), the time to
    // see the waiting view and to press "Finalizar" during it.
    DorvakServer dorvak(oskelApi, oskelApi.baseUrl());
    const QString cartao = qEnvironmentVariable("STAND_IN_DORVAK_CARTAO", QStringLiteral("resumoEntrada"));
    dorvak.setCartao(DorvakServer::cartaoPorNome(cartao));
    bool atrasoDado = false;
    const int atraso = qEnvironmentVariableIntValue("STAND_IN_DORVAK_ATRASO_ENTRADA_MS", &atrasoDado);
    dorvak.segurarClassificacaoEntrada(atrasoDado ? atraso : 3000);
    // A link asked for is authorised after three polls, as an operator who took the time to
    // confirm it in the browser.
    dorvak.autorizarVinculoApos(3, QStringLiteral("tok-fenmar-try"));

    // The marketplace's merchant API, with one merchant on the account; its events and orders
    // come from whoever drives it.
    IFoodServer ifood(oskelApi, oskelApi.baseUrl());
    ifood.setMerchants(nlohmann::ordered_json::array(
        {{{"id", IFoodServer::kMerchantId}, {"name", "Mercado Exemplo"}, {"corporateName", "Mercado Exemplo Ltda"}},
         {{"id", "merchant-filial"}, {"name", "Mercado Exemplo Filial"}, {"corporateName", "Mercado Exemplo Ltda"}}}));
    // Each merchant open, with its checks, and a delivery and an in-shop catalogue; the
    // activation's portal hands out "AUTH-OK" for every user code.
    for (const char* merchant : {IFoodServer::kMerchantId, "merchant-filial"}) {
        const QString id = QString::fromLatin1(merchant);
        ifood.setMerchantDetails(id, {{"id", merchant}, {"name", "Mercado Exemplo"}, {"status", "AVAILABLE"}});
        ifood.setMerchantStatus(
            id, nlohmann::ordered_json::array(
                    {{{"operation", "DELIVERY"},
                      {"available", true},
                      {"state", "OK"},
                      {"message", {{"title", "Loja aberta"}, {"subtitle", "Recebendo pedidos"}}},
                      {"validations", nlohmann::ordered_json::array(
                                          {{{"code", "is.connected"}, {"state", "OK"}, {"message", {{"title", "Conectada"}}}},
                                           {{"code", "Has.Unavailabilities.Active"},
                                            {"state", "ok"},
                                            {"message", {{"title", "Sem pausas programadas"}}}}})}}}));
        ifood.setCatalogs(id, nlohmann::ordered_json::array({{{"catalogId", (id + "-indoor").toStdString()}, {"context", {"INDOOR"}}},
                                                              {{"catalogId", (id + "-delivery").toStdString()}, {"context", {"DEFAULT"}}}}));
    }
    ifood.autorizarSempre(QStringLiteral("AUTH-OK"));

    // The online-catalogue platform, without orders until whoever drives it posts them.
    CatalogoOnlineServer catalogoOnline(oskelApi, oskelApi.baseUrl());
    // The WhatsApp gateway: the store's phone scans its QR code when whoever drives it says so.
    WhatsAppGatewayServer whatsApp(oskelApi);

    // The company's digital account: the counter's PIX charges are created there, paid after
    // their third status query, and cancelled or refunded there.
    ContaDigitalServer contaDigital;
    contaDigital.setPollsUntilPaid(3);

    // The payment hub with a POS that approves every charge, on a thread of its own: its
    // listeners need an event loop, and this thread only waits for the signal to stop.
    QThread linhaHub;
    linhaHub.start();
    QObject ancoraHub;
    ancoraHub.moveToThread(&linhaHub);
    std::unique_ptr<PagamentoHubServer> hub;
    QMetaObject::invokeMethod(&ancoraHub, [&hub] {
        hub = std::make_unique<PagamentoHubServer>();
        hub->setPos(PagamentoHubServer::posAprovando());
    }, Qt::BlockingQueuedConnection);
    struct FimDoHub {
        QThread& linha;
        QObject& ancora;
        std::unique_ptr<PagamentoHubServer>& hub;
        ~FimDoHub() {
            QMetaObject::invokeMethod(&ancora, [this] { hub.reset(); }, Qt::BlockingQueuedConnection);
            linha.quit();
            linha.wait();
        }
    } fimDoHub{linhaHub, ancoraHub, hub};

    // The application trusts one extra file: every stand-in's authority goes into it.
    TempFolder folder;
    const QString autoridades = folder.file(QStringLiteral("stand_ins_ca.pem"));
    QFile arquivo(autoridades);
    if (!arquivo.open(QIODevice::WriteOnly)) return 1;
    arquivo.write(oskelApi.certificateAuthorityPem() + sefaz.certificateAuthorityPem() +
                  contaDigital.certificateAuthorityPem() + hub->certificateAuthorityPem());
    arquivo.close();

    // A network receipt printer that keeps every job as a picture: the first argument names the
    // folder, which outlives the stand-ins so the newcomer can open the receipts afterwards.
    const QString impressoes = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.file(QStringLiteral("impressoes"));
    QDir().mkpath(impressoes);
    // The kitchen's print point beside the main printer; its jobs are saved under their own name.
    NetworkPrinterCapture impressora;
    NetworkPrinterCapture cozinha;
    std::atomic<int> numero{0};
    const auto guardar = [impressoes, &numero](const QString& prefixo) {
        return [impressoes, &numero, prefixo](const QByteArray& job) {
            const QString nome =
                QStringLiteral("%1/%2-%3.png").arg(impressoes, prefixo).arg(++numero, 3, 10, QLatin1Char('0'));
            try {
                // Written whole under a passing name and then renamed: the walk reads a receipt
                // the moment its name shows up.
                QSaveFile arquivo(nome);
                if (!arquivo.open(QIODevice::WriteOnly) || !EscPosDecoder::comoImagem(job).save(&arquivo, "PNG") ||
                    !arquivo.commit()) {
                    std::fprintf(stderr, "the printer could not save a job as %s\n", qPrintable(nome));
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "the printer could not read a job: %s\n", error.what());
            }
        };
    };
    impressora.aoReceber(guardar(QStringLiteral("comprovante")));
    cozinha.aoReceber(guardar(QStringLiteral("cozinha")));

    // The postcode lookup, below its own root on the same server, knows the addresses of the
    // test company's city that the newcomer is told to type; any other postcode is not found.
    CepServer cep(oskelApi);

    // A checkout scale on a serial pair, with 1.5 kg on it; only where socat is installed.
    BalancaSerialEmulada balanca;
    balanca.responder({BalancaSerialEmulada::toledo("01500")});

    // Bills closed on a linked POS send it their payment order; the company's one POS links
    // with the code printed below, and its customers pay an order by card before its second
    // status query (the card's "Tentar novamente").
    oskelApi.acceptPaymentOrders();
    oskelApi.payPaymentOrdersOnQuery(2);
    oskelApi.knowPos(1, QStringLiteral("POS Balcão"), QStringLiteral("PB0123"), QStringLiteral("ABC123"));

    print("OSKEL_PUBLIC_API_URL", oskelApi.apiUrl());
    print("OSKEL_CEP_API_URL", cep.url());
    print("TEST_CEP", empresaSc ? QStringLiteral("88010-400") : QStringLiteral("01001-000"));
    print("OSKEL_USAGE_API_URL", oskelApi.usageUrl());
    print("OSKEL_USAGE_API_KEY", QString::fromLatin1(OskelApiServer::kUsageKey));
    print("OSKEL_CONTA_DIGITAL_URL", contaDigital.url());
    print("OSKEL_BASE_CENTRALIZADA_API_URL", baseCentralizada.url());
    print("OSKEL_BASE_CENTRALIZADA_API_KEY", QString::fromLatin1(FakeCentralizedBase::kChave));
    print("OSKEL_SERVIDOR_LOCAL_PORTA", QString::number(servidorLocal.port()));
    print("OSKEL_ORDEM_PAGAMENTO_URL", oskelApi.ordemPagamentoUrl());
    print("TEST_CODIGO_POS_ORDEM_PAGAMENTO", QStringLiteral("ABC123"));
    print("OSKEL_DORVAK_API_URL", dorvak.url());
    print("OSKEL_DORVAK_SIGNING_SECRET", QString::fromLatin1(DorvakServer::kSecret));
    print("OSKEL_DORVAK_FRONT_URL", oskelApi.baseUrl() + QStringLiteral("/fenmar"));
    print("OSKEL_IFOOD_API_URL", ifood.url());
    print("OSKEL_IFOOD_CLIENT_ID_PRODUCAO", QString::fromLatin1(IFoodServer::kClientIdProducao));
    print("OSKEL_IFOOD_CLIENT_SECRET_PRODUCAO", QString::fromLatin1(IFoodServer::kClientSecretProducao));
    print("OSKEL_IFOOD_CLIENT_ID_HOMOLOGACAO", QString::fromLatin1(IFoodServer::kClientIdHomologacao));
    print("OSKEL_IFOOD_CLIENT_SECRET_HOMOLOGACAO", QString::fromLatin1(IFoodServer::kClientSecretHomologacao));
    print("OSKEL_IFOOD_CNPJ_HOMOLOGACAO", QString::fromLatin1(IFoodServer::kCnpjHomologacao));
    print("OSKEL_CATALOGO_ONLINE_API_URL", catalogoOnline.url());
    print("OSKEL_CATALOGO_ONLINE_API_KEY", QString::fromLatin1(CatalogoOnlineServer::kChave));
    print(WhatsAppGatewayServer::kUrlSetting, whatsApp.url());
    print(WhatsAppGatewayServer::kTokenAdministradorSetting, QString::fromLatin1(WhatsAppGatewayServer::kTokenAdministrador));
    print("OSKEL_APP_ENTREGADOR_API_URL", appEntregador.url());
    print("OSKEL_APP_ENTREGADOR_API_KEY", QString::fromLatin1(kChaveAppEntregador));
    print("OSKEL_APP_ENTREGADOR_API_CHAVE_CONSULTA", QString::fromLatin1(kChaveConsultaAppEntregador));
    print("OSKEL_GEOLOCALIZACAO_API_URL", geocodificador.url());
    print("OSKEL_MAPA_TILES_URL", mapaTiles.urlModelo());
    print("OSKEL_VINCULACAO_API_URL", oskelApi.vinculacaoUrl());
    print("OSKEL_VINCULACAO_API_KEY", QString::fromLatin1(OskelApiServer::kVinculacaoKey));
    print("OSKEL_RELEASE_HISTORY_URL", oskelApi.releaseHistoryUrl());
    print("OSKEL_PRODUTO_CONSULTA_API_URL", oskelApi.produtoConsultaUrl());
    print("OSKEL_PRODUTO_CONSULTA_API_TOKEN", QString::fromLatin1(ProdutoConsultaCatalogo::token()));
    print("TEST_PRODUTO_COM_FOTO", QString::fromLatin1(ProdutoConsultaCatalogo::kComFoto));
    print("TEST_PRODUTO_CSOSN_500", QString::fromLatin1(ProdutoConsultaCatalogo::kCsosn500SemFoto));
    print("TEST_PRODUTO_DESCONHECIDO", QString::fromLatin1(ProdutoConsultaCatalogo::kDesconhecido));
    print("TEST_NOTA_COMPRA_ENTREGUE", QString::fromLatin1(notaEntregue.toBase64()));
    print("OSKEL_AWS_IDENTITY_POOL_ID", QString::fromLatin1(AwsBucketServer::kIdentityPoolId));
    print("OSKEL_AWS_BUCKET", QString::fromLatin1(AwsBucketServer::kBucket));
    print("OSKEL_AWS_COGNITO_URL", aws.cognitoUrl());
    print("OSKEL_AWS_S3_URL", aws.s3Url());
    print("TEST_CONTA_DIGITAL_TOKEN", QString::fromLatin1(ContaDigitalServer::kToken));
    print("TEST_CONTA_DIGITAL_CODIGO_ATIVACAO", QString::fromLatin1(ContaDigitalServer::kCodigoAtivacao));
    print("OSKEL_PAGAMENTO_HUB_URL", hub->url());
    print(DeploymentSettings::kPagamentoHubChave, QString::fromLatin1(PagamentoHubServer::kChave));
    print(DeploymentSettings::kPagamentoHubAesKey, QString::fromLatin1(PagamentoHubServer::kAesKey));
    print(DeploymentSettings::kPagamentoHubAesIv, QString::fromLatin1(PagamentoHubServer::kAesIv));
    print(DeploymentSettings::kExtraCertificateAuthorityFile, autoridades);
    print(DeploymentSettings::kSefazHomologacaoStandInUrl, sefaz.baseUrl());
    // Every service is on this machine: being online means reaching it.
    print(DeploymentSettings::kConnectivityProbeHost, QStringLiteral("localhost"));
    print("TEST_COMPANY_CERTIFICATE_PFX", certificado.pkcs12Path);
    print("TEST_COMPANY_CERTIFICATE_PASSWORD", sefaz.certificadoEmpresa().pkcs12Password);
    print("TEST_PRINTER_ADDRESS", impressora.endereco());
    print("TEST_PRINTER_PICTURES", impressoes);
    print("TEST_KITCHEN_PRINTER_ADDRESS", cozinha.endereco());
    print("TEST_COMPANY_CNPJ", company.cnpj);
    print("TEST_COMPANY_EMAIL_CODE", company.codigoEmail);
    print("TEST_COMPANY_PORTAL_CLIENTE", QString::number(company.idClientePortal.value_or(0)));
    print("TEST_COMPANY_PORTAL_PARCEIRO", QString::number(company.idParceiroPortal));
    if (balanca.pronta()) print("TEST_SCALE_PORT", balanca.porta());
    std::printf("READY\n");
    std::fflush(stdout);

    // Input lines are commands; "ifood-pedido" places a new marketplace order (the fixture's
    // delivery paid in cash) and posts its PLACED event ("ifood-pedido <id>" sells the product
    // <id> in it instead), "ifood-cancelar" posts the CANCELLED
    // event of the order placed last, "ifood-disputa" its customer's cancellation request (a
    // dispute the shop accepts or rejects), "catalogo-pedido" places an online-catalogue order (two
    // "Coxinha" delivered, paid in cash), "catalogo-mesa" a digital-menu order of the same for
    // table 5, and "catalogo-ilegivel" a catalogue order whose text is not JSON; "entregador-aceita"
    // has the drivers accept every order the driver app holds still pending, and
    // "geocodificacao-imprecisa" has the maps geocoder find every address only roughly from then on;
    // "whatsapp-escanear" has the store's phone scan the WhatsApp QR code, and "whatsapp-sem-sessao"
    // has the gateway lose the store's session at its next QR request.
    std::thread([&ifood, &catalogoOnline, &appEntregador, &geocodificador, &whatsApp] {
        char buffer[256];
        std::string linha;
        int pedidos = 0;
        qint64 pedidosCatalogo = 0;
        ssize_t lidos = 0;
        while ((lidos = read(STDIN_FILENO, buffer, sizeof buffer)) > 0) {
            linha.append(buffer, size_t(lidos));
            for (size_t fim = linha.find('\n'); fim != std::string::npos; fim = linha.find('\n')) {
                // The fixtures keep a fixed creation time for the tests; an order placed by
                // hand is placed now, or the board would show it days old.
                const QDateTime agora = QDateTime::currentDateTime();
                const std::string comando = linha.substr(0, fim);
                if (comando == "ifood-pedido" || comando.rfind("ifood-pedido ", 0) == 0) {
                    const QString id = QStringLiteral("pedido-try-%1").arg(++pedidos);
                    nlohmann::ordered_json pedido = IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, id);
                    pedido["createdAt"] = agora.toUTC().toString(Qt::ISODateWithMs).toStdString();
                    if (comando.size() > 13) {
                        // The shop's own product: two of it at R$ 5,00, without the filling.
                        nlohmann::ordered_json& item = pedido["items"][0];
                        item["externalCode"] = "P" + comando.substr(13);
                        item["totalPrice"] = 10;
                        item.erase("options");
                        pedido["total"] = {{"subTotal", 10}, {"deliveryFee", 5}, {"benefits", 0}, {"orderAmount", 15}};
                        pedido["payments"]["pending"] = 15;
                        pedido["payments"]["methods"][0]["value"] = 15;
                    }
                    ifood.setOrder(pedido);
                    ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), id, QStringLiteral("PLACED"));
                } else if (linha.compare(0, fim, "ifood-cancelar") == 0 && pedidos > 0) {
                    ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId),
                                          QStringLiteral("pedido-try-%1").arg(pedidos), QStringLiteral("CANCELLED"));
                } else if (linha.compare(0, fim, "ifood-disputa") == 0 && pedidos > 0) {
                    const std::string id = "pedido-try-" + std::to_string(pedidos);
                    ifood.postEvent(QString::fromLatin1(IFoodServer::kMerchantId),
                                    {{"orderId", id},
                                     {"code", "HSD"},
                                     {"fullCode", "HANDSHAKE_DISPUTE"},
                                     {"metadata", {{"disputeId", "disputa-" + id}, {"action", "CANCELLATION"}}}});
                }
                const nlohmann::ordered_json coxinhas = CatalogoOnlineServer::linha(QStringLiteral("1"), QStringLiteral("Coxinha"), 5, 2);
                const auto colocarAgora = [&](nlohmann::ordered_json pedido) {
                    pedido["DataHoraCriadoTz"] =
                        agora.toOffsetFromUtc(agora.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
                    catalogoOnline.postPedido(pedido);
                };
                if (linha.compare(0, fim, "catalogo-pedido") == 0)
                    colocarAgora(CatalogoOnlineServer::pedidoDelivery(++pedidosCatalogo, coxinhas));
                if (linha.compare(0, fim, "catalogo-mesa") == 0)
                    colocarAgora(CatalogoOnlineServer::pedidoMesaComanda(++pedidosCatalogo, 5, true, coxinhas));
                if (linha.compare(0, fim, "entregador-aceita") == 0) appEntregador.aceitarPendentes();
                if (linha.compare(0, fim, "geocodificacao-imprecisa") == 0)
                    geocodificador.padrao({{-22.3246, -49.0871, QStringLiteral("APPROXIMATE")}});
                if (linha.compare(0, fim, "whatsapp-escanear") == 0) whatsApp.escanearUltimo();
                if (linha.compare(0, fim, "whatsapp-sem-sessao") == 0)
                    whatsApp.scriptOnce(QStringLiteral("GET"), QStringLiteral("session/qr"),
                                        {WhatsAppGatewayServer::erro(500, QStringLiteral("no session"))});
                if (linha.compare(0, fim, "catalogo-ilegivel") == 0) {
                    const qint64 id = ++pedidosCatalogo;
                    catalogoOnline.postElemento(id, {{"Pedido", "{\"Id\": " + std::to_string(id) + ", \"Cliente\""}});
                }
                linha.erase(0, fim + 1);
            }
        }
        kill(getpid(), SIGTERM);
    }).detach();
    int received = 0;
    sigwait(&stop, &received);
    return 0;
}
