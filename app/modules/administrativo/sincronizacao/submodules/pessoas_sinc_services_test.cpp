/*
 * Runs the services for operators, the company, customers and the driver's link against a loopback
 * double of the centralised base. Data goes two ways: a test saves through a service and looks at
 * what the double received and stored, or plants a record in the double, pulls it by a direct call
 * or a sync cycle, and reads the local tables. The fixture registers the endpoints and a city
 * first, because company and address records refer to that city by id. Request lists are compared
 * whole or counted, so a request too many fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/modules/administrativo/sincronizacao/submodules/cliente/services/cliente_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/dados_empresa_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/entregador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/services/operador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/testdata/cliente_endereco_builder.h"
#include "app/shared/utils/logger.h"
#include "testing/app_exception_message.h"

namespace pessoas_sinc_services_test {

using Json = nlohmann::ordered_json;

// The people and company services against the centralised base's double, on the real schema.
class PessoasSincTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        // The parent's set-up goes first, since the statements after it already use the double and
        // the database.
        SincronizacaoNuvemTest::SetUp();
        // Each pair ties the plural path used in requests and by naNuvem to the singular name
        // carried by feed entries. The two are not interchangeable: a record is planted under
        // "dadosempresas" but announced as "dados_empresa".
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("operadores"), QStringLiteral("operador"));
            s.serveEntity(QStringLiteral("dadosempresas"), QStringLiteral("dados_empresa"));
            s.serveEntity(QStringLiteral("clientes"), QStringLiteral("cliente"));
        });
        // Companies and addresses in these tests point at 'jlle'. Without this row a company
        // record naming it would be one whose city the device lacks, which the feed sets aside
        // instead of storing.
        db()->execute(QStringLiteral("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                                     "('jlle', 4209102, 'Joinville', 'SC')"));
    }
    // Copies the records inside the callback, so assertions work on a snapshot. A check made after
    // another save needs a new call.
    std::vector<Json> naNuvem(const QString& endPoint) {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(endPoint); });
        return records;
    }
    // Plants a record without announcing it: in the feed test three puts and three noFeed calls
    // leave the last synchronised id at 3. A second put with the same id takes the place of the
    // first record.
    void naNuvem(const QString& endPoint, const Json& record) {
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(endPoint, record); });
    }
    // The bodies the double received on requests whose path starts with `prefixo`.
    QList<QByteArray> corpos(const QString& prefixo) {
        QList<QByteArray> bodies;
        // value(0) gives an empty text when a request has no captures, so such a request is passed
        // over instead of being read out of range.
        for (const LoopbackRequest& request : base.requestsTo())
            if (request.captures.value(0).startsWith(prefixo)) bodies << request.body;
        return bodies;
    }
    // An operator as another device (kOutro) would have sent it. `senha` is written as given, so a
    // caller wanting an encrypted password encrypts it first. In `funcao`, 1 reads back as caixa
    // and 4 as gerente.
    static Json operadorNuvem(const QString& id, const QString& senha, int funcao = 0) {
        return Json{{"id", id.toStdString()},     {"dataHoraCriado", "2026-12-01T09:00:00.000"},
                    {"dataHoraDeletado", nullptr}, {"idDispositivo", kOutro.toStdString()},
                    {"nome", "Bruno"},             {"login", "bruno"},
                    {"senha", senha.toStdString()}, {"funcao", funcao},
                    {"comissaoPercentual", 0.0}};
    }

    // Must stay declared before operadorSinc: members are initialised in declaration order, and
    // the sync service is built from this pointer. Sharing one repository lets the tests read
    // exactly what the service stored.
    std::shared_ptr<OperadorRepositoryLocal> operadores = std::make_shared<OperadorRepositoryLocal>();
    std::shared_ptr<OperadorSincService> operadorSinc = std::make_shared<OperadorSincService>(operadores);
};

// The password is the operator table's own text in both directions: a Base64 text that is no
// valid encryption comes back from the feed exactly as the cloud held it.
TEST_F(PessoasSincTest, OperatorsTravelBothWaysWithTheirPasswordAsStored) {
    OperadorService service(operadores, operadorSinc);
    OperadorDto ana = OperadorDto::novo();
    ana.nome = QStringLiteral("Ana");
    ana.login = QStringLiteral("ana");
    // The value kept in ana.senha is already the stored form, and both the cloud's copy and the
    // local row are compared with it, so a second transformation on either path would show.
    ana.senha = OperadorSenha::armazenada(QStringLiteral("4321"));
    ana.funcao = EnumFuncaoOperador::admin;
    service.saveOrUpdate(ana);
    ASSERT_EQ(naNuvem(QStringLiteral("operadores")).size(), 1u);
    EXPECT_EQ(naNuvem(QStringLiteral("operadores")).front().at("senha"), ana.senha.toStdString());
    EXPECT_EQ(operadores->getById(ana.base->id)->senha, ana.senha);

    // Put straight into the cloud, so the password has not passed through OperadorSenha on its way
    // in. Code that decrypted, checked or re-encrypted it while reading would break the equality
    // below.
    naNuvem(QStringLiteral("operadores"), operadorNuvem(QStringLiteral("op-bruno"), QStringLiteral("QUJDRA=="), 4));
    // The feed line is made by hand and given straight to the service, with no cycle run. It holds
    // just the entity, the id and the operation, so the password and role checked below have to
    // come from the planted record.
    SincronizacaoDto linha;
    linha.nomeEntidade = QStringLiteral("operador");
    linha.idEntidade = QStringLiteral("op-bruno");
    linha.operacao = SincronizacaoDto::kInsert;
    operadorSinc->sincFromCloud(SincronizacaoContract(linha, kOutro));
    const std::optional<OperadorDto> bruno = operadores->getById(QStringLiteral("op-bruno"));
    // Stops the test here when nothing was stored, because the next lines dereference the
    // optional.
    ASSERT_TRUE(bruno);
    EXPECT_EQ(bruno->senha, QStringLiteral("QUJDRA=="));
    EXPECT_EQ(bruno->funcao, EnumFuncaoOperador::gerente);
}

TEST_F(PessoasSincTest, AMissingOperatorIsFetchedOnceAndADeletedOneNotAtAll) {
    naNuvem(QStringLiteral("operadores"), operadorNuvem(QStringLiteral("op-x"), Encrypt::encrypt(QStringLiteral("1"))));
    operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QStringLiteral("op-x"));
    // The first call stored the row, so this one finds it locally and sends nothing.
    operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QStringLiteral("op-x"));
    // A null and an empty but non-null QString are different values in Qt, so both are tried.
    // Neither may send a request or throw.
    operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QString());
    operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QStringLiteral(""));
    // The whole list of calls is compared, so this one GET also proves that the repeated call and
    // the two blank ids stayed off the network.
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("GET operadores/op-x")});
    EXPECT_TRUE(operadores->getById(QStringLiteral("op-x")));

    // op-d is saved locally but never planted in the cloud. A lookup that overlooked deleted rows
    // would go to fetch it, adding a second call and failing as op-nenhum does below.
    OperadorDto apagado = *OperadorContract().fromJson(operadorNuvem(QStringLiteral("op-d"), Encrypt::encrypt(QStringLiteral("2")))).record();
    apagado.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 2), QTime(8, 0));
    operadores->save(apagado, true);
    operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QStringLiteral("op-d"));
    EXPECT_EQ(chamadas().size(), 1) << "a deleted row is an operator this device has";

    // One the cloud lacks fails the caller and stores nothing.
    EXPECT_ANY_THROW(operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QStringLiteral("op-nenhum")));
    EXPECT_FALSE(operadores->getById(QStringLiteral("op-nenhum"), true));
}

// A company's operators reach a device in whatever order the feed or a record's fetch brings
// them: the first one stored may be a cashier. Switched off, the device again asks for an
// administrator first.
TEST_F(PessoasSincTest, ADevicesFirstDownloadedOperatorIsStoredWhateverItsRole) {
    // Role 1 is a cashier, and the operator table holds nobody else the test has saved.
    naNuvem(QStringLiteral("operadores"), operadorNuvem(QStringLiteral("op-caixa"), Encrypt::encrypt(QStringLiteral("1")), 1));
    operadorSinc->sincFromCloudCasoNaoExistirLocalmente(QStringLiteral("op-caixa"));
    ASSERT_TRUE(operadores->getById(QStringLiteral("op-caixa")));
    EXPECT_EQ(operadores->getById(QStringLiteral("op-caixa"))->funcao, EnumFuncaoOperador::caixa);

    // Emptying the table makes the next save a first operator again. With the base switched off as
    // well, the one thing that differs from the download above is the switch.
    db()->execute(QStringLiteral("DELETE FROM operador"));
    db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    OperadorDto caixa = *OperadorContract().fromJson(operadorNuvem(QStringLiteral("op-2"), Encrypt::encrypt(QStringLiteral("2")), 1)).record();
    // Saved through the repository itself, not OperadorService, so the administrator rule is shown
    // to hold at the level the sync service also writes through.
    EXPECT_EQ(appExceptionMessage([&] { operadores->save(caixa, true); }),
              QStringLiteral("O primeiro usuário deve ser administrador."));
}

// The logo goes as bytes, the double keeps it as Base64 as the server does, and the row keeps
// the same bytes from the answer.
TEST_F(PessoasSincTest, TheCompanysLogoComesBackAsTheSameBytes) {
    auto repositorio = std::make_shared<DadosEmpresaRepositoryLocal>();
    DadosEmpresaService service(repositorio, std::make_shared<DadosEmpresaSincService>(repositorio));
    // Holds each byte value from 0 to 255 once, so a path that stopped at a zero byte or passed
    // the image through a text encoding would alter it. As Base64 the 256 bytes become 344
    // characters.
    QByteArray logo;
    for (int i = 0; i < 256; ++i) logo.append(static_cast<char>(i));
    DadosEmpresaDto empresa;
    empresa.base = BaseDtoFields{QStringLiteral("emp-1"), {}, {}, {}};
    empresa.nome = QStringLiteral("Mercado Bom Preço");
    empresa.razaoSocial = QStringLiteral("Mercado Bom Preço Ltda");
    empresa.cpfCnpj = kCnpj;
    CidadeDto cidade;
    // Just the city's id is filled in. The description "Joinville" expected further down therefore
    // cannot be an echo of this object.
    cidade.base = BaseDtoFields{QStringLiteral("jlle"), {}, {}, {}};
    empresa.endereco.cidade = cidade;
    empresa.logoEmpresa = logo;

    service.saveOrUpdate(empresa);
    // Asserted before front() is called, which is undefined on an empty list.
    ASSERT_TRUE(corpos(QStringLiteral("dadosempresas")).size() == 1);
    // The request carries the logo as a JSON array, while the stored record checked next holds
    // Base64 text. The two forms differ, so the way out and the way back are checked separately.
    EXPECT_TRUE(Json::parse(corpos(QStringLiteral("dadosempresas")).front().toStdString()).at("logoEmpresa").is_array());
    EXPECT_EQ(naNuvem(QStringLiteral("dadosempresas")).front().at("logoEmpresa"), logo.toBase64().toStdString());
    EXPECT_EQ(service.get()->logoEmpresa, logo);

    // Starts from the stored row, logo included, and changes just the phone. The logo is checked
    // again afterwards because this second save sends the whole company once more.
    DadosEmpresaDto alterada = *service.get();
    alterada.fone = QStringLiteral("(47) 3333-0000");
    service.saveOrUpdate(alterada);
    // The first save of emp-1 goes as a POST and the second as a PUT. filter() keeps the entries
    // containing the path, so calls to other endpoints would not disturb the comparison.
    EXPECT_EQ(chamadas().filter(QStringLiteral("dadosempresas")),
              (QStringList{"POST dadosempresas", "PUT dadosempresas"}));
    const DadosEmpresaDto salva = *service.get();
    EXPECT_EQ(salva.logoEmpresa, logo);
    EXPECT_EQ(salva.endereco.cidade->descricao, QStringLiteral("Joinville")) << "the answer's city is read whole";

    // A company without a city is answered with the empty one, which names no city here.
    DadosEmpresaDto semCidade = salva;
    semCidade.endereco.cidade.reset();
    EXPECT_NO_THROW(service.saveOrUpdate(semCidade));
    EXPECT_EQ(naNuvem(QStringLiteral("dadosempresas")).front().at("idCidade"), Json()) << "the cloud got no city";
    // Two results count as no city: an empty optional, or a city object without base fields and so
    // without an id.
    const std::optional<CidadeDto> guardada = service.get()->endereco.cidade;
    EXPECT_FALSE(guardada && guardada->base) << "nor is one stored here";
}

// The feed never hands this shop another company's identity, and a company record it cannot
// store never holds back the entries after it: another CPF/CNPJ's record is refused, one
// without a city is stored without one, and one naming a city this device lacks is set aside,
// logged once and stored by the first cycle after the city arrives.
TEST_F(PessoasSincTest, TheFeedKeepsThisShopsCompanyAndGoesOnPastACompanyRecordItCannotStore) {
    // The shop's company goes in by plain SQL, so no service sends it to the cloud, and the
    // sincronizacao table is then emptied so that the cycles below begin with no rows there.
    db()->execute(QStringLiteral("DELETE FROM dados_empresa"));
    db()->execute(QStringLiteral("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, cpf_cnpj, razao_social, "
                                 "nome, fone, id_cidade) VALUES ('emp-1', '2026-12-01T09:00:00.000', ?, "
                                 "'Mercado Bom Preço Ltda', 'Mercado Bom Preço', '(47) 1111-1111', 'jlle')"),
                  {kCnpj});
    db()->execute(QStringLiteral("DELETE FROM sincronizacao"));
    // `cidade` is Json and not text so that a caller can pass an id or null. Leaving the key out
    // altogether takes an erase afterwards.
    const auto empresaNuvem = [](const char* id, const QString& cnpj, const char* fone, Json cidade) {
        return Json{{"id", id},
                    {"dataHoraCriado", "2026-12-01T09:00:00.000"},
                    {"dataHoraDeletado", nullptr},
                    {"idDispositivo", kOutro.toStdString()},
                    {"razaoSocial", "Outra Razão"},
                    {"nome", "Outro Nome"},
                    {"cpfCnpj", cnpj.toStdString()},
                    {"fone", fone},
                    {"idCidade", std::move(cidade)}};
    };
    // Entries get consecutive ids in the order of these calls, which is what the expected 3 and 5
    // below count. They are attributed to kOutro, so they stand for changes made elsewhere.
    const auto noFeed = [this](const char* entidade, const char* id, int operacao) {
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.appendFeed(QString::fromLatin1(entidade), QString::fromLatin1(id), operacao, kOutro);
        });
    };
    // Joins all log files into one text, so a count covers every cycle run so far, not just the
    // last one.
    const auto textoDosLogs = [] {
        QString texto;
        for (const QString& path : Logger::getFiles()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) texto += QString::fromUtf8(file.readAll());
        }
        return texto;
    };
    // A column name cannot be a bound parameter, hence arg(); the callers pass literals. The table
    // must hold at least one row, because first() is taken without a check.
    const auto empresa = [this](const char* coluna) {
        const QString sql = QStringLiteral("SELECT %1 FROM dados_empresa").arg(QString::fromLatin1(coluna));
        return db()->rawQuery(sql).first().first();
    };
    auto repositorio = std::make_shared<DadosEmpresaRepositoryLocal>();
    // The second service is there for the entries that follow a company record: whether they are
    // applied shows if the feed went on.
    SincronizacaoService& sinc =
        motor({std::make_shared<DadosEmpresaSincService>(repositorio), std::make_shared<SangriaSincDeTeste>()});

    // The null is a placeholder; the key is erased next, so this record has no idCidade at all.
    Json semCidade = empresaNuvem("emp-1", kCnpj, "(47) 2222-2222", nullptr);
    semCidade.erase("idCidade");
    naNuvem(QStringLiteral("dadosempresas"),
            empresaNuvem("emp-outra", QStringLiteral("99888777000166"), "(11) 9999-9999", "jlle"));
    naNuvem(QStringLiteral("dadosempresas"), semCidade);
    naNuvem(QStringLiteral("sangrias"), sangriaNuvem(QStringLiteral("s1"), -3));
    // Order matters: the refused record comes first, so the storable company and the sangria after
    // it prove that a refusal does not stop the cycle. The last id reaches 3, past the refused
    // entry.
    noFeed("dados_empresa", "emp-outra", 1);
    noFeed("dados_empresa", "emp-1", 1);
    noFeed("sangria", "s1", 0);
    sinc.sync();
    EXPECT_EQ(store.ultimoIdSincronizado(), 3);
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("dados_empresa")), 1) << "another company's record is refused";
    EXPECT_EQ(empresa("cpf_cnpj").toString().toStdString(), kCnpj.toStdString());
    EXPECT_EQ(empresa("fone").toString().toStdString(), "(47) 2222-2222") << "the record without a city is stored";
    EXPECT_TRUE(empresa("id_cidade").isNull());
    EXPECT_TRUE(SangriaRepositoryLocal().getById(QStringLiteral("s1")).has_value());
    EXPECT_EQ(textoDosLogs().count(QStringLiteral("emp-outra")), 1) << textoDosLogs().toStdString();

    // Takes the place of emp-1's record in the cloud, now with a new phone and a city the device
    // has no row for.
    naNuvem(QStringLiteral("dadosempresas"), empresaNuvem("emp-1", kCnpj, "(47) 3333-3333", "cidade-nova"));
    naNuvem(QStringLiteral("sangrias"), sangriaNuvem(QStringLiteral("s2"), -4));
    noFeed("dados_empresa", "emp-1", 1);
    noFeed("sangria", "s2", 0);
    // Two cycles in a row: the second meets the record already set aside, and the log count below
    // must still be 1. The last id is 5 because entry 4, the set-aside company, does not hold back
    // entry 5.
    sinc.sync();
    sinc.sync();
    EXPECT_EQ(store.ultimoIdSincronizado(), 5);
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_TRUE(SangriaRepositoryLocal().getById(QStringLiteral("s2")).has_value()) << "the entry after it is applied";
    EXPECT_EQ(empresa("fone").toString().toStdString(), "(47) 2222-2222") << "nothing of the record set aside is written";
    // The count also covers the first cycle, so the refusal of emp-outra has to be logged in other
    // words than these.
    EXPECT_EQ(textoDosLogs().count(QStringLiteral("não pôde ser gravado")), 1) << "logged once, however often tried";

    db()->execute(QStringLiteral("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                                 "('cidade-nova', 4205407, 'Florianópolis', 'SC')"));
    // No feed entry was added and the last id already stands at 5, so the record can be stored
    // here only because it was kept for another try.
    sinc.sync();
    EXPECT_EQ(empresa("fone").toString().toStdString(), "(47) 3333-3333") << "stored by the next cycle";
    EXPECT_EQ(empresa("id_cidade").toString().toStdString(), "cidade-nova");
    EXPECT_EQ(linhas(QStringLiteral("dados_empresa")), 1);
}

TEST_F(PessoasSincTest, ACustomerTravelsWithItsAddressesBeforeItIsStored) {
    auto repositorio = std::make_shared<ClienteRepositoryLocal>();
    ClienteService service(repositorio, std::make_shared<ClienteSincService>(repositorio));
    ClienteDto maria;
    maria.nome = QStringLiteral("Maria");
    maria.clienteEnderecos << enderecoDeCliente("Casa", "Rua A", true, "jlle") << enderecoDeCliente("Loja", "Rua B", false, "jlle");
    // As the registration screen makes it: no base fields at all.
    const ClienteDto salva = service.saveOrUpdate(maria);

    // A customer saved once must exist once in the cloud, with the addresses nested in the same
    // record.
    ASSERT_EQ(naNuvem(QStringLiteral("clientes")).size(), 1u);
    const Json enviada = naNuvem(QStringLiteral("clientes")).front();
    // Checked before the loop, which would pass without testing anything on an empty list.
    ASSERT_EQ(enviada.at("clienteEnderecos").size(), 2u);
    EXPECT_EQ(enviada.at("id"), salva.base->id.toStdString()) << "the cloud's customer is this device's";
    // maria had no id when she was handed over, so each address could get its idCliente only after
    // an id was made for her and before the record was sent.
    for (const Json& endereco : enviada.at("clienteEnderecos")) {
        EXPECT_FALSE(endereco.at("id").is_null());
        EXPECT_EQ(endereco.at("idCliente"), salva.base->id.toStdString());
        EXPECT_EQ(endereco.at("idDispositivo"), kEste.toStdString());
        EXPECT_EQ(endereco.at("idCidade"), "jlle");
    }
    const std::optional<ClienteDto> local = service.getById(salva.base->id);
    ASSERT_TRUE(local);
    ASSERT_EQ(local->clienteEnderecos.size(), 2);
    for (const ClienteEnderecoDto& endereco : local->clienteEnderecos) {
        // This local hides the fixture's naNuvem method inside the loop, so the search uses the
        // copy in `enviada`. In the next line == binds tighter than |=, so one matching id is
        // enough to leave it true.
        bool naNuvem = false;
        for (const Json& e : enviada.at("clienteEnderecos")) naNuvem |= e.at("id") == endereco.base->id.toStdString();
        EXPECT_TRUE(naNuvem) << "the stored address is the one sent";
    }
}

// The driver's link is removed by a PUT without a body; in the read-only mode nothing is sent
// and the caller hears it.
TEST_F(PessoasSincTest, UnlinkingADriverSendsOneBodilessPut) {
    EntregadorSincService sinc(std::make_shared<EntregadorRepositoryLocal>());
    EntregadorConfigDto entregador;
    entregador.nome = QStringLiteral("João");
    // This id becomes the last part of the request path, which is how the cloud learns the link to
    // remove, as the body is empty.
    entregador.appEntregadorIdVinculacao = QStringLiteral("vinc-7");
    sinc.desvincularRovix(entregador);
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("PUT entregador/desvincular-rovix/vinc-7")});
    EXPECT_TRUE(corpos(QStringLiteral("entregador")).front().isEmpty());

    // Switches on the read-only mode for the rest of the test. The call count stays at 1
    // afterwards, so the refusal comes before anything is sent.
    publicarEstado(true);
    EXPECT_ANY_THROW(sinc.desvincularRovix(entregador));
    EXPECT_EQ(chamadas().size(), 1);
}

}  // namespace pessoas_sinc_services_test
