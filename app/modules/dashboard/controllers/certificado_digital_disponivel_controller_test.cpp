/*
 * Runs the update against a double of the cloud API while the configuration is read and saved
 * through replaced functions, so the bound API calls are exercised without a configuration
 * service. The first test compares the resulting configuration and the number of saves case by
 * case; the second looks at the requests the double recorded.
 */
#include "app/modules/dashboard/controllers/certificado_digital_disponivel_controller.h"

#include <gtest/gtest.h>

#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "testing/app_exception_message.h"

namespace certificado_digital_disponivel_controller_test {

// The update against the maker's API double, over a configuration held in memory: the copy in
// use is left alone, a blank CSC keeps the configuration's, a refused call changes nothing.
TEST(CertificadoDigitalDisponivelControllerTest, TheCloudCopyReplacesTheCertificateOnlyWhenItIsAnotherOne) {
    // copias is what the API serves and recusa the status it fails with, 0 for no failure. The
    // fields from uuid to csc are what the configuration must hold afterwards; falha is compared
    // only for being empty or not.
    struct Caso {
        const char* nome;
        QList<OskelApiCertificateCopy> copias;
        int recusa;
        QString uuid;
        QByteArray pfx;
        std::optional<int> idCsc;
        QString csc;
        QString falha;
    };
    // The first copy brings id 12 and its own CSC. The second has no id and a CSC of two spaces,
    // so the configuration's 1 and CSC-LOJA must stay. The third repeats the uuid in use with
    // other contents, which would show up if it were applied.
    const OskelApiCertificateCopy comCsc{7, "uuid-7", "CN=LOJA:12345678000195", "2027-06-01T00:00:00", "s7", "12", "CSC-7", "pfx-7"};
    const OskelApiCertificateCopy semCsc{8, "uuid-8", "CN=LOJA:12345678000195", QString(), "s8", QString(), "  ", "pfx-8"};
    const OskelApiCertificateCopy aMesma{9, "uuid-em-uso", "CN=LOJA:12345678000195", QString(), "s9", "3", "CSC-9", "pfx-9"};
    const Caso casos[] = {
        {"a newer copy with its CSC", {comCsc}, 0, "uuid-7", "pfx-7", 12, "CSC-7", {}},
        {"a newer copy with a blank CSC", {semCsc}, 0, "uuid-8", "pfx-8", 1, "CSC-LOJA", {}},
        {"the copy in use", {aMesma}, 0, "uuid-em-uso", "pfx-loja", 1, "CSC-LOJA", {}},
        {"no copy", {}, 0, "uuid-em-uso", "pfx-loja", 1, "CSC-LOJA", {}},
        {"the service refuses", {comCsc}, 401, "uuid-em-uso", "pfx-loja", 1, "CSC-LOJA", "refused"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The double and the configuration are new for each case, so a save in one cannot reach
        // the next.
        OskelApiStandIn api;
        api.serveCertificateCopies(QStringLiteral("12345678000195"), c.copias);
        if (c.recusa) api.failLatestCertificateCopy(c.recusa);
        NfeConfigDto config;
        config.nfcHabilitada = true;
        config.uuidCertificadoDigital = QStringLiteral("uuid-em-uso");
        config.idCsc = 1;
        config.csc = QStringLiteral("CSC-LOJA");
        config.certificadoDigital = CertificadoDigitalDto{QStringLiteral("s0"), {}, QStringLiteral("CN=LOJA"), "pfx-loja"};
        DadosEmpresaDto empresa;
        // The company's number is punctuated while the copies are served under its digits alone,
        // so the cases with a newer copy also depend on the two being matched.
        empresa.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        // The null service is not used, since both functions that would reach it are replaced
        // below; latest and copia stay as deServicos bound them.
        CertificadoDigitalDisponivelController::Fontes fontes =
            CertificadoDigitalDisponivelController::deServicos([empresa] { return std::optional<DadosEmpresaDto>(empresa); }, nullptr);
        fontes.nfeConfig = [&config] { return std::optional<NfeConfigDto>(config); };
        int salvas = 0;
        // Writing back to config lets the checks read what was saved, and the counter tells a save
        // of equal values from no save at all.
        fontes.salvar = [&config, &salvas](const NfeConfigDto& nova) {
            config = nova;
            ++salvas;
        };
        CertificadoDigitalDisponivelController controller(fontes);
        const QString falha = appExceptionMessage([&] { controller.atualizarCertificadoDigitalFromApi(); });
        EXPECT_EQ(falha.isEmpty(), c.falha.isEmpty()) << falha.toStdString();
        // A case that ends with the uuid it started with must not have saved; the others save
        // exactly once.
        EXPECT_EQ(salvas, c.uuid == QStringLiteral("uuid-em-uso") ? 0 : 1);
        EXPECT_EQ(config.uuidCertificadoDigital, c.uuid);
        EXPECT_EQ(config.certificadoDigital->certificadoDigitalArquivo, c.pfx);
        EXPECT_EQ(config.idCsc, c.idCsc);
        EXPECT_EQ(config.csc, c.csc);
    }
}

// Without NFC-e emission on nothing is asked of the service.
TEST(CertificadoDigitalDisponivelControllerTest, WithoutNfceNothingIsAsked) {
    OskelApiStandIn api;
    api.serveCertificateCopies(QStringLiteral("12345678000195"), {});
    CertificadoDigitalDisponivelController::Fontes fontes = CertificadoDigitalDisponivelController::deServicos(
        [] { return std::optional<DadosEmpresaDto>(DadosEmpresaDto()); }, nullptr);
    // A default configuration does not have nfcHabilitada on, so the update returns before its
    // first request.
    fontes.nfeConfig = [] { return std::optional<NfeConfigDto>(NfeConfigDto()); };
    CertificadoDigitalDisponivelController(fontes).atualizarCertificadoDigitalFromApi();
    EXPECT_TRUE(api.requestsTo(QStringLiteral("certificado_digital/latest")).isEmpty());
}

}  // namespace certificado_digital_disponivel_controller_test
