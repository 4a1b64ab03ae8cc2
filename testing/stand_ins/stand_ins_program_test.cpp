#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <nlohmann/json.hpp>

#include "app/modules/release_notes/controllers/release_notes_controller.h"
#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"
#include "app/shared/aws/aws_bucket.h"
#include "pkg_balanca_checkout/leitura_balanca.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/build_folders.h"
#include "testing/scoped_environment_variable.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/stand_ins_settings.h"

// The stand-ins' program as scripts/try.sh runs it: started with a pipe on its standard input,
// it prints its settings, serves through them, and ends with its caller.

namespace {

constexpr int kWaitMs = 30000;
// The program generates its keys before it is ready: seconds of processor alone, many times that
// on a machine running the whole suite at once.
constexpr int kReadyMs = 120000;

QMap<QString, QString> settingsOf(QProcess& program) { return standInsSettingsOf(program, kReadyMs); }

}  // namespace

TEST(StandInsProgram, ServesTheTestCompanyThroughTheSettingsItPrintsAndCleansUpWhenItsCallerGoes) {
    const char* extraCa = DeploymentSettings::kExtraCertificateAuthorityFile;
    ScopedEnvironmentVariable extraCaSetting(extraCa);

    enum class Ending { InputClosed, Terminated };
    for (const Ending ending : {Ending::InputClosed, Ending::Terminated}) {
        SCOPED_TRACE(ending == Ending::InputClosed ? "input closed" : "terminated");
        QProcess program;
        program.start(BuildFolders::binary() + QStringLiteral("/testing/stand_ins/oskel_stand_ins"), {});
        ASSERT_TRUE(program.waitForStarted(kWaitMs));
        const QMap<QString, QString> settings = settingsOf(program);
        ASSERT_FALSE(settings.isEmpty()) << program.readAllStandardError().toStdString();
        const QString apiUrl = settings.value(QStringLiteral("OSKEL_PUBLIC_API_URL"));
        const QString caFile = settings.value(QString::fromLatin1(extraCa));
        EXPECT_TRUE(apiUrl.startsWith(QLatin1String("https://127.0.0.1:"))) << apiUrl.toStdString();
        EXPECT_TRUE(QFile::exists(caFile)) << caFile.toStdString();
        EXPECT_EQ(settings.value(QStringLiteral("TEST_COMPANY_EMAIL_CODE")).size(), 4);
        // SEFAZ's homologation for the test company: its address and the certificate to configure.
        EXPECT_TRUE(settings.value(QString::fromLatin1(DeploymentSettings::kSefazHomologacaoStandInUrl))
                        .startsWith(QLatin1String("https://127.0.0.1:")));
        EXPECT_TRUE(QFile::exists(settings.value(QStringLiteral("TEST_COMPANY_CERTIFICATE_PFX"))));
        EXPECT_EQ(settings.value(QString::fromLatin1(DeploymentSettings::kConnectivityProbeHost)), QStringLiteral("localhost"));
        EXPECT_FALSE(settings.value(QStringLiteral("TEST_COMPANY_CERTIFICATE_PASSWORD")).isEmpty());

        // Reached the way the application reaches it: verified against the printed authority.
        extraCaSetting.set(caFile.toLocal8Bit());
        HttpRequest request;
        request.method = "POST";
        request.url = apiUrl + QStringLiteral("oskel/verificar_conta");
        request.headers.append({QByteArrayLiteral("token"), QByteArray(OskelApiServer::kToken)});
        request.body = QByteArray::fromStdString(
            nlohmann::ordered_json{{"cnpj", settings.value(QStringLiteral("TEST_COMPANY_CNPJ")).toStdString()}}.dump());
        const HttpResponse answer = HttpClient::send(request);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, QByteArray(R"({"existe":true})"));
        // The maker's copy of the company's certificate is the very file printed for it.
        request.url = apiUrl + QStringLiteral("certificado_digital/latest");
        const HttpResponse latest = HttpClient::send(request);
        EXPECT_EQ(latest.status, 200);
        request.url = apiUrl + QStringLiteral("certificado_digital/%1")
                                   .arg(nlohmann::json::parse(latest.body.toStdString()).value("id", 0));
        const nlohmann::json copia = nlohmann::json::parse(HttpClient::send(request).body.toStdString());
        QFile pfx(settings.value(QStringLiteral("TEST_COMPANY_CERTIFICATE_PFX")));
        ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
        EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(copia.value("certificado_digital", ""))), pfx.readAll());
        EXPECT_EQ(QString::fromStdString(copia.value("senha", "")),
                  settings.value(QStringLiteral("TEST_COMPANY_CERTIFICATE_PASSWORD")));
        EXPECT_FALSE(copia.value("vencimento", "").empty());
        // The usage service takes a report with the key printed beside its address.
        HttpRequest relatorio;
        relatorio.method = "POST";
        relatorio.url = settings.value(QStringLiteral("OSKEL_USAGE_API_URL")) + QStringLiteral("Main/Inserir");
        relatorio.headers.append({QByteArrayLiteral("Chave"), settings.value(QStringLiteral("OSKEL_USAGE_API_KEY")).toLatin1()});
        relatorio.body = R"({"evento":"Login"})";
        EXPECT_EQ(HttpClient::send(relatorio).status, 200);
        // The centralised base hands the test company a token with the printed key, in the cloud
        // and on the local server's port.
        HttpRequest autenticar;
        autenticar.method = "POST";
        autenticar.headers.append({QByteArrayLiteral("Chave"),
                                   settings.value(QStringLiteral("OSKEL_BASE_CENTRALIZADA_API_KEY")).toLatin1()});
        autenticar.body = QByteArray::fromStdString(
            nlohmann::ordered_json{{"cpfCnpj", settings.value(QStringLiteral("TEST_COMPANY_CNPJ")).toStdString()},
                                   {"senha", "x"},
                                   {"dispositivo", "d-1"}}
                .dump());
        for (const QString& base : {settings.value(QStringLiteral("OSKEL_BASE_CENTRALIZADA_API_URL")),
                                    QStringLiteral("http://127.0.0.1:%1/api/")
                                        .arg(settings.value(QStringLiteral("OSKEL_SERVIDOR_LOCAL_PORTA")))}) {
            autenticar.url = base + QStringLiteral("v1/usuarios/autenticar");
            const HttpResponse token = HttpClient::send(autenticar);
            EXPECT_EQ(token.status, 200) << base.toStdString();
            EXPECT_TRUE(token.body.contains("accessToken"));
        }
        // The digital account's charge service, on TLS under the same authorities: a charge it
        // does not know is not found.
        const QString contaDigitalUrl = settings.value(QStringLiteral("OSKEL_CONTA_DIGITAL_URL"));
        EXPECT_TRUE(contaDigitalUrl.startsWith(QLatin1String("https://127.0.0.1:"))) << contaDigitalUrl.toStdString();
        HttpRequest fatura;
        fatura.method = "DELETE";
        fatura.url = contaDigitalUrl + QStringLiteral("api/faturas/1");
        fatura.headers.append(
            {QByteArrayLiteral("Authorization"), "Bearer " + settings.value(QStringLiteral("TEST_CONTA_DIGITAL_TOKEN")).toLatin1()});
        EXPECT_EQ(HttpClient::send(fatura).status, 404);
        // The online-catalogue platform answers the printed key with no orders yet, and refuses
        // a call without it.
        HttpRequest novos;
        novos.url = settings.value(QStringLiteral("OSKEL_CATALOGO_ONLINE_API_URL")) +
                    QStringLiteral("v1/integracoes/novosPedidos/loja/ultimoPedidoImportado/0");
        novos.headers = {{QByteArrayLiteral("X-Api-Version"), QByteArrayLiteral("3")},
                         {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
        EXPECT_EQ(HttpClient::send(novos).status, 401);
        novos.headers.append({QByteArrayLiteral("key"), settings.value(QStringLiteral("OSKEL_CATALOGO_ONLINE_API_KEY")).toLatin1()});
        EXPECT_EQ(HttpClient::send(novos).status, 204);
        // The WhatsApp gateway registers the shop's user with the printed administrator token,
        // and refuses it without.
        HttpRequest usuario;
        usuario.method = "POST";
        usuario.url = settings.value(QStringLiteral("OSKEL_WHATSAPP_API_URL")) + QStringLiteral("admin/users");
        usuario.body = R"({"name":"Loja","token":"tok-programa","events":"All"})";
        usuario.headers = {{QByteArrayLiteral("X-systemname"), QByteArrayLiteral("BELTRO").toBase64()},
                           {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
        EXPECT_EQ(HttpClient::send(usuario).status, 401);
        usuario.headers.append(
            {QByteArrayLiteral("Authorization"), settings.value(QStringLiteral("OSKEL_WHATSAPP_ADMIN_TOKEN")).toLatin1()});
        EXPECT_EQ(HttpClient::send(usuario).status, 200);
        // A document shared by download link goes to the bucket the printed settings name, and
        // its link opens it.
        {
            ScopedEnvironmentVariable pool(AwsBucket::kIdentityPoolSetting), bucket(AwsBucket::kBucketSetting),
                cognito(AwsBucket::kCognitoUrlSetting), s3(AwsBucket::kS3UrlSetting);
            pool.set(settings.value(QString::fromLatin1(AwsBucket::kIdentityPoolSetting)).toUtf8());
            bucket.set(settings.value(QString::fromLatin1(AwsBucket::kBucketSetting)).toUtf8());
            cognito.set(settings.value(QString::fromLatin1(AwsBucket::kCognitoUrlSetting)).toUtf8());
            s3.set(settings.value(QString::fromLatin1(AwsBucket::kS3UrlSetting)).toUtf8());
            TempFolder pasta;
            HttpRequest baixar;
            baixar.url = AwsBucket::upload(pasta.write(QStringLiteral("a.pdf"), "%PDF-1.4"), QStringLiteral("teste/a.pdf"),
                                           EnumSharingMode::AWS);
            EXPECT_EQ(HttpClient::send(baixar).body, "%PDF-1.4");
        }
        // The version history, read by the application's own reader at the printed address,
        // has the notes of the running version first.
        {
            ScopedEnvironmentVariable historico(ReleaseNotesController::kBaseUrlSetting);
            historico.set(settings.value(QString::fromLatin1(ReleaseNotesController::kBaseUrlSetting)).toUtf8());
            const QList<ReleaseNote> notas = ReleaseNotesController().fetch();
            EXPECT_EQ(notas.size(), 2);
            if (!notas.isEmpty()) EXPECT_EQ(notas.first().versao, QStringLiteral(OSKEL_APP_VERSION));
            if (!notas.isEmpty()) EXPECT_FALSE(notas.first().melhorias.isEmpty());
        }
        // The tax-data service classifies a product of a store not yet linked, signed with the
        // printed secret.
        {
            ScopedEnvironmentVariable dorvakUrl(DorvakApi::kBaseUrlSetting), segredo(DorvakApi::kSecretSetting);
            dorvakUrl.set(settings.value(QString::fromLatin1(DorvakApi::kBaseUrlSetting)).toUtf8());
            segredo.set(settings.value(QString::fromLatin1(DorvakApi::kSecretSetting)).toUtf8());
            DorvakApi api({});
            ClassificacaoFiscalProdutoDemonstracaoContract pedido;
            pedido.cliente = {.uf = QStringLiteral("SP"), .cpfCnpj = QStringLiteral("11222333000181"), .idClientePortal = QStringLiteral("1")};
            pedido.produto.codigoExterno = QStringLiteral("produto_1");
            EXPECT_FALSE(ClassificacoesFiscaisResource(api).produtoDemonstracao(pedido).titulo.isEmpty());
        }
        // The postcode the newcomer is told to type is found, on the maker's server under the
        // same authorities; any other is not.
        const QString cepUrl = settings.value(QStringLiteral("OSKEL_CEP_API_URL"));
        EXPECT_TRUE(cepUrl.startsWith(settings.value(QStringLiteral("OSKEL_PUBLIC_API_URL")).section(u'/', 0, 2)))
            << cepUrl.toStdString();
        HttpRequest cep;
        cep.url = cepUrl + QStringLiteral("/") + settings.value(QStringLiteral("TEST_CEP")).remove(u'-');
        const HttpResponse endereco = HttpClient::send(cep);
        EXPECT_EQ(endereco.status, 200) << cep.url.toStdString();
        EXPECT_TRUE(endereco.body.contains("3550308"));
        cep.url = cepUrl + QStringLiteral("/99999999");
        EXPECT_EQ(HttpClient::send(cep).status, 404);
        // The product lookup, with the printed token, finds the product with a photo.
        HttpRequest consulta;
        consulta.url = settings.value(QStringLiteral("OSKEL_PRODUTO_CONSULTA_API_URL")) +
                       QStringLiteral("v1/produtos/consulta/SP/") + settings.value(QStringLiteral("TEST_PRODUTO_COM_FOTO"));
        consulta.headers.append({QByteArrayLiteral("token"), settings.value(QStringLiteral("OSKEL_PRODUTO_CONSULTA_API_TOKEN")).toLatin1()});
        const HttpResponse produto = HttpClient::send(consulta);
        EXPECT_EQ(produto.status, 200) << consulta.url.toStdString();
        EXPECT_TRUE(produto.body.contains("\"foto\""));
        EXPECT_FALSE(settings.value(QStringLiteral("TEST_PRODUTO_DESCONHECIDO")).isEmpty());
        // The geocoder takes any key and finds every address at the shop's corner.
        HttpRequest geocodificacao;
        geocodificacao.url = settings.value(QStringLiteral("OSKEL_GEOLOCALIZACAO_API_URL")) +
                             QStringLiteral("maps/api/geocode/json?address=Rua+das+Flores,+10,+Centro,+Bauru,+SP&key=qualquer");
        const HttpResponse local = HttpClient::send(geocodificacao);
        EXPECT_EQ(local.status, 200) << geocodificacao.url.toStdString();
        EXPECT_TRUE(local.body.contains("\"status\":\"OK\"") && local.body.contains("-22.3246")) << local.body.toStdString();
        extraCaSetting.set({});


        // The checkout scale, where socat is installed: read on the printed port.
        const QString portaBalanca = settings.value(QStringLiteral("TEST_SCALE_PORT"));
        if (!portaBalanca.isEmpty()) {
            BalancaConfig balanca;
            balanca.porta = portaBalanca;
            balanca.sleep = 20;
            EXPECT_DOUBLE_EQ(ScreenTest::await(LeituraBalanca::lerPeso(balanca, ScreenTest::realPause)), 1.5);
        }

        if (ending == Ending::InputClosed) program.closeWriteChannel();
        else program.terminate();
        ASSERT_TRUE(program.waitForFinished(kWaitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(caFile));
        if (!portaBalanca.isEmpty()) {
            EXPECT_FALSE(QFile::exists(portaBalanca));
        }
    }
}

// STAND_IN_EMPRESA=sc: the company the sandbox activates is in Florianópolis, accredited for
// PAF-NFC-e, and the postcode printed for it is of its city.
TEST(StandInsProgram, TheSantaCatarinaCompanyIsAccreditedForPafNfceAndItsPostcodeIsOfItsCity) {
    const char* extraCa = DeploymentSettings::kExtraCertificateAuthorityFile;
    ScopedEnvironmentVariable extraCaSetting(extraCa);
    QProcess program;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("STAND_IN_EMPRESA"), QStringLiteral("sc"));
    program.setProcessEnvironment(ambiente);
    program.start(BuildFolders::binary() + QStringLiteral("/testing/stand_ins/oskel_stand_ins"), {});
    ASSERT_TRUE(program.waitForStarted(kWaitMs));
    const QMap<QString, QString> settings = settingsOf(program);
    ASSERT_FALSE(settings.isEmpty()) << program.readAllStandardError().toStdString();
    extraCaSetting.set(settings.value(QString::fromLatin1(extraCa)).toLocal8Bit());
    const QString cnpj = settings.value(QStringLiteral("TEST_COMPANY_CNPJ"));
    EXPECT_EQ(cnpj, OskelApiTestCompany::lojaFlorianopolis().cnpj);
    const auto perguntar = [&settings, &cnpj](const char* caminho) {
        HttpRequest request;
        request.method = "POST";
        request.url = settings.value(QStringLiteral("OSKEL_PUBLIC_API_URL")) + QString::fromLatin1(caminho);
        request.headers.append({QByteArrayLiteral("token"), QByteArray(OskelApiServer::kToken)});
        request.body = QByteArray::fromStdString(nlohmann::ordered_json{{"cnpj", cnpj.toStdString()}}.dump());
        const HttpResponse answer = HttpClient::send(request);
        EXPECT_EQ(answer.status, 200) << caminho;
        return nlohmann::json::parse(answer.body.toStdString());
    };
    EXPECT_EQ(perguntar("oskel/consultar").value("codigo_cidade", 0), 4205407);
    EXPECT_EQ(perguntar("oskel/conta_portal").value("paf_nfce_credenciado", false), true);
    HttpRequest cep;
    cep.url = settings.value(QStringLiteral("OSKEL_CEP_API_URL")) + QStringLiteral("/") +
              settings.value(QStringLiteral("TEST_CEP")).remove(u'-');
    EXPECT_TRUE(HttpClient::send(cep).body.contains("4205407")) << cep.url.toStdString();
    extraCaSetting.set({});
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(kWaitMs));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(StandInsProgram, ItsReceiptPrinterKeepsEveryJobAsAPictureInTheFolderGiven) {
    TempFolder pasta;
    QProcess program;
    program.start(BuildFolders::binary() + QStringLiteral("/testing/stand_ins/oskel_stand_ins"), {pasta.path()});
    ASSERT_TRUE(program.waitForStarted(kWaitMs));
    const QMap<QString, QString> settings = settingsOf(program);
    ASSERT_FALSE(settings.isEmpty()) << program.readAllStandardError().toStdString();
    EXPECT_EQ(settings.value(QStringLiteral("TEST_PRINTER_PICTURES")), pasta.path());
    const QStringList endereco = settings.value(QStringLiteral("TEST_PRINTER_ADDRESS")).split(u':');
    ASSERT_EQ(endereco.size(), 2);
    QTcpSocket impressora;
    impressora.connectToHost(endereco[0], endereco[1].toUShort());
    ASSERT_TRUE(impressora.waitForConnected(kWaitMs));
    impressora.write(QByteArray("\x1b@Recibo de teste\n\x1b\x6d"));
    impressora.disconnectFromHost();
    const QString figura = pasta.file(QStringLiteral("comprovante-001.png"));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return QImage(figura).width() > 0; }, kWaitMs));
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(kWaitMs));
    EXPECT_TRUE(QFile::exists(figura)) << "the pictures outlive the stand-ins";
}

// A line on its input places a marketplace order, whose PLACED event the shop's poll reads, and
// a second line a second order; a partial line waits for its end. Another cancels the order
// placed last, and another places a catalogue order.
TEST(StandInsProgram, InputLinesPlaceCancelAndDisputeMarketplaceOrdersPlaceCatalogueOrdersAndBlurTheGeocoder) {
    const char* extraCa = DeploymentSettings::kExtraCertificateAuthorityFile;
    ScopedEnvironmentVariable extraCaSetting(extraCa);
    QProcess program;
    program.start(BuildFolders::binary() + QStringLiteral("/testing/stand_ins/oskel_stand_ins"), {});
    ASSERT_TRUE(program.waitForStarted(kWaitMs));
    const QMap<QString, QString> settings = settingsOf(program);
    ASSERT_FALSE(settings.isEmpty()) << program.readAllStandardError().toStdString();
    extraCaSetting.set(settings.value(QString::fromLatin1(extraCa)).toUtf8());
    const auto eventos = [&] {
        HttpRequest request;
        request.url = settings.value(QStringLiteral("OSKEL_IFOOD_API_URL")) + QStringLiteral("/order/v1.0/events:polling");
        request.headers = {{"Authorization", "Bearer access-0"}, {"x-polling-merchants", "merchant-aurora"}};
        return HttpClient::send(request);
    };
    EXPECT_EQ(eventos().status, 204);
    // Orders placed by hand are placed now, so the board shows them as just arrived. Seconds
    // only: the texts carry milliseconds and the clock may step between the two reads.
    const QDateTime antes = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    const auto colocadoAgora = [&](const std::string& texto) {
        const QDateTime quando = QDateTime::fromString(QString::fromStdString(texto), Qt::ISODateWithMs);
        return quando.isValid() && quando >= antes && quando <= QDateTime::currentDateTimeUtc();
    };
    program.write("ifood-pedido\nifood-");
    ASSERT_TRUE(ScreenTest::waitFor([&] { return eventos().status == 200; }, kWaitMs));
    program.write("pedido\n");
    ASSERT_TRUE(ScreenTest::waitFor([&] { return nlohmann::ordered_json::parse(eventos().body).size() == 2; }, kWaitMs));
    const nlohmann::ordered_json lista = nlohmann::ordered_json::parse(eventos().body);
    EXPECT_EQ(lista[0]["fullCode"], "PLACED");
    EXPECT_EQ(lista[0]["orderId"], "pedido-try-1");
    EXPECT_EQ(lista[1]["orderId"], "pedido-try-2");
    HttpRequest detalhe;
    detalhe.url = settings.value(QStringLiteral("OSKEL_IFOOD_API_URL")) + QStringLiteral("/order/v1.0/orders/pedido-try-1");
    detalhe.headers = {{"Authorization", "Bearer access-0"}};
    const HttpResponse pedido = HttpClient::send(detalhe);
    ASSERT_EQ(pedido.status, 200) << pedido.body.toStdString();
    const std::string criado = nlohmann::ordered_json::parse(pedido.body)["createdAt"].get<std::string>();
    EXPECT_TRUE(colocadoAgora(criado)) << criado;
    program.write("ifood-cancelar\n");
    ASSERT_TRUE(ScreenTest::waitFor([&] { return nlohmann::ordered_json::parse(eventos().body).size() == 3; }, kWaitMs));
    const nlohmann::ordered_json cancelado = nlohmann::ordered_json::parse(eventos().body)[2];
    EXPECT_EQ(cancelado["fullCode"], "CANCELLED");
    EXPECT_EQ(cancelado["orderId"], "pedido-try-2");
    // The customer of the last order asks to cancel it: a dispute the shop can answer.
    program.write("ifood-disputa\n");
    ASSERT_TRUE(ScreenTest::waitFor([&] { return nlohmann::ordered_json::parse(eventos().body).size() == 4; }, kWaitMs));
    const nlohmann::ordered_json disputa = nlohmann::ordered_json::parse(eventos().body)[3];
    EXPECT_EQ(disputa["fullCode"], "HANDSHAKE_DISPUTE");
    EXPECT_EQ(disputa["orderId"], "pedido-try-2");
    EXPECT_EQ(disputa["metadata"]["disputeId"], "disputa-pedido-try-2");
    // Another line places an online-catalogue order, the first after none imported.
    HttpRequest novos;
    novos.url = settings.value(QStringLiteral("OSKEL_CATALOGO_ONLINE_API_URL")) +
                QStringLiteral("v1/integracoes/novosPedidos/loja/ultimoPedidoImportado/0");
    novos.headers = {{QByteArrayLiteral("X-Api-Version"), QByteArrayLiteral("3")},
                     {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
                     {QByteArrayLiteral("key"), settings.value(QStringLiteral("OSKEL_CATALOGO_ONLINE_API_KEY")).toLatin1()}};
    program.write("catalogo-pedido\n");
    ASSERT_TRUE(ScreenTest::waitFor([&] { return HttpClient::send(novos).status == 200; }, kWaitMs));
    const nlohmann::ordered_json catalogo = nlohmann::ordered_json::parse(HttpClient::send(novos).body);
    ASSERT_EQ(catalogo.size(), 1u);
    const nlohmann::ordered_json entrega = nlohmann::ordered_json::parse(catalogo[0]["Pedido"].get<std::string>());
    EXPECT_EQ(entrega["Id"], 1);
    EXPECT_TRUE(colocadoAgora(entrega["DataHoraCriadoTz"].get<std::string>())) << entrega["DataHoraCriadoTz"];
    // And one more a digital-menu order for table 5.
    program.write("catalogo-mesa\n");
    novos.url.replace(QStringLiteral("ultimoPedidoImportado/0"), QStringLiteral("ultimoPedidoImportado/1"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return HttpClient::send(novos).status == 200; }, kWaitMs));
    const nlohmann::ordered_json mesa =
        nlohmann::ordered_json::parse(nlohmann::ordered_json::parse(HttpClient::send(novos).body)[0]["Pedido"].get<std::string>());
    EXPECT_EQ(mesa["Id"], 2);
    EXPECT_EQ(mesa["MesaComanda"]["Numero"], 5);
    EXPECT_TRUE(colocadoAgora(mesa["DataHoraCriadoTz"].get<std::string>())) << mesa["DataHoraCriadoTz"];
    // And one whose text cannot be read, under the next Id.
    program.write("catalogo-ilegivel\n");
    novos.url.replace(QStringLiteral("ultimoPedidoImportado/1"), QStringLiteral("ultimoPedidoImportado/2"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return HttpClient::send(novos).status == 200; }, kWaitMs));
    const nlohmann::ordered_json ilegivel = nlohmann::ordered_json::parse(HttpClient::send(novos).body)[0];
    const std::string texto = ilegivel["Pedido"].get<std::string>();
    EXPECT_TRUE(nlohmann::ordered_json::parse(texto, nullptr, false).is_discarded());
    EXPECT_EQ(texto.rfind("{\"Id\": 3,", 0), 0u) << texto;
    // The maps geocoder finds every address precisely until a line has it find them roughly.
    HttpRequest geocodificacao;
    geocodificacao.url = settings.value(QStringLiteral("OSKEL_GEOLOCALIZACAO_API_URL")) +
                         QStringLiteral("maps/api/geocode/json?address=Rua+das+Flores,+10&key=qualquer");
    const auto tipoDaPosicao = [&] {
        const nlohmann::ordered_json resposta = nlohmann::ordered_json::parse(HttpClient::send(geocodificacao).body);
        return resposta["results"][0]["geometry"]["location_type"].get<std::string>();
    };
    EXPECT_EQ(tipoDaPosicao(), "ROOFTOP");
    program.write("geocodificacao-imprecisa\n");
    ASSERT_TRUE(ScreenTest::waitFor([&] { return tipoDaPosicao() == "APPROXIMATE"; }, kWaitMs));
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(kWaitMs));
}
