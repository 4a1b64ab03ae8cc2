#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"

namespace operador_repository_local_test {

using F = EnumFuncaoOperador;

class OperadorRepositoryTest : public OperadoresDatabaseTest {
protected:
    OperadorDto novo(const QString& nome, const QString& login, const QString& senha, F funcao = F::admin,
                     double comissao = 0) {
        OperadorDto o = OperadorDto::novo();
        o.nome = nome;
        o.login = login;
        o.senha = senha.isEmpty() ? senha : OperadorSenha::armazenada(senha);
        o.funcao = funcao;
        o.comissaoPercentual = comissao;
        return o;
    }
};

TEST(EnumFuncaoOperadorTest, RolesKeepTheirStoredNumbersApartFromTheOrderTheyAreOffered) {
    using namespace EnumFuncaoOperadorExtension;
    QStringList oferecidas;
    for (const F f : values()) oferecidas << descricao(f) + "=" + QString::number(value(f));
    EXPECT_EQ(oferecidas, (QStringList{"Administrador=0", "Supervisor=3", "Gerente=4", "Caixa=1", "Atendente=2"}));
    EXPECT_EQ(getByValue(4), F::gerente);
    EXPECT_FALSE(getByValue(5));
    EXPECT_FALSE(getByValue(std::nullopt));
    EXPECT_EQ(toString(F::supervisor), "EnumFuncaoOperador.supervisor");

    const std::pair<QList<F>, bool> casos[] = {
        {{F::admin, F::gerente, F::supervisor}, true},
        {{F::supervisor, F::admin, F::gerente, F::admin}, true},
        {{F::admin, F::gerente}, false},
        {{F::admin, F::gerente, F::supervisor, F::caixa}, false},
        {{}, false},
    };
    for (const auto& [funcoes, esperado] : casos) EXPECT_EQ(permitirApenasAdministradores(funcoes), esperado);
}

TEST_F(OperadorRepositoryTest, ARecordIsCheckedBeforeItIsWritten) {
    struct Caso {
        QString nome, login, senha;
        double comissao;
        QString erro;
    };
    const Caso casos[] = {
        {"Ana", "ana", "1", 100, {}},
        {"Bia", "bia", "1", 0, {}},
        {"  ", "cid", "1", 0, "Informe o nome do usuário"},
        {"Cid", " ", "1", 0, "Informe o login do usuário"},
        {"Cid", "cid", "", 0, "Informe a senha do usuário"},
        {"Cid", "cid", "1", -0.01, "A comissão não pode ser menor que zero porcento"},
        {"Cid", "cid", "1", 100.01, "A comissão não pode ser maior que cem porcento"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(falha([&] { operadorService->saveOrUpdate(novo(c.nome, c.login, c.senha, F::admin, c.comissao)); }),
                  c.erro)
            << c.nome.toStdString() << "/" << c.login.toStdString();
    }
    EXPECT_EQ(operadorService->getAll().size(), 2);
}

TEST_F(OperadorRepositoryTest, TheDeviceKeepsAnAdministratorAndLiveLoginsStayUnique) {
    EXPECT_EQ(falha([&] { operadorService->saveOrUpdate(novo("Caio", "caio", "1", F::caixa)); }),
              "O primeiro usuário deve ser administrador.");
    OperadorDto ana = cadastrar("Ana", "ana", "1");
    EXPECT_EQ(falha([&] { operadorService->saveOrUpdate(novo("Ana 2", "ana ", "2", F::caixa)); }),
              "Já existe um usuário com esse login.");
    OperadorDto outraAna = operadorService->saveOrUpdate(novo("Ana maiúscula", "Ana", "2", F::caixa));

    ana.funcao = F::gerente;
    EXPECT_EQ(falha([&] { operadorService->saveOrUpdate(ana); }),
              "Pelo menos um dos usuários cadastrados deve ser administrador.");
    EXPECT_EQ(falha([&] { operadorService->deleteRecord(*operadorService->getById(ana.base->id)); }),
              "Pelo menos um dos usuários cadastrados deve ser administrador.");
    operadorService->deleteRecord(outraAna);
    // The last operator of all goes, and the device works without login again.
    EXPECT_TRUE(falha([&] { operadorService->deleteRecord(*operadorService->getById(ana.base->id)); }).isNull());
    EXPECT_TRUE(operadorService->getAll().isEmpty());
    // A deleted login may be registered again.
    EXPECT_TRUE(falha([&] { cadastrar("Ana", "ana", "3"); }).isNull());
}

TEST_F(OperadorRepositoryTest, LookupsCompareTheExactLoginAndTheStoredPassword) {
    const OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    cadastrar("Sueli", "sueli", "s", F::supervisor);
    cadastrar("Bruno", "bruno", "b", F::caixa);
    OperadorDto velho = cadastrar("Velho", "velho", "v", F::caixa);
    operadorService->deleteRecord(velho);

    const auto acha = [this](const QString& login, const QString& senha) {
        const auto o = operadorService->getByLoginAndSenha(login, senha);
        return o ? o->nome : QString();
    };
    EXPECT_EQ(acha("ana", "segredo"), "Ana");
    EXPECT_EQ(acha("ana", "Segredo"), QString());
    EXPECT_EQ(acha("Ana", "segredo"), QString());
    EXPECT_EQ(acha("ana ", "segredo"), QString());
    EXPECT_EQ(acha("velho", "v"), QString());
    EXPECT_EQ(acha("ana", ""), QString());
    // The stored text is Encrypt's form, never the clear one, and is read back as stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM operador WHERE senha = 'segredo'"), 0);
    EXPECT_EQ(operadorService->getById(ana.base->id)->senha, OperadorSenha::armazenada("segredo"));
    EXPECT_EQ(operadorService->getByLogin("bruno")->nome, "Bruno");
    EXPECT_FALSE(operadorService->getByLogin("Bruno"));

    QStringList venda, login;
    for (const OperadorDto& o : operadorService->buscarOperadoresParaVenda()) venda << o.nome;
    for (const OperadorDto& o : operadorService->buscarOperadoresParaLogin()) login << o.nome;
    login.sort();
    EXPECT_EQ(venda, (QStringList{"Ana", "Bruno"}));
    EXPECT_EQ(login, (QStringList{"Ana", "Bruno"}));
    EXPECT_EQ(operadorService->getAll().size(), 3) << "supervisors are operators too";
}

TEST_F(OperadorRepositoryTest, APasswordResetUpdatesByIdAndIsQueuedOnlyWhileTheCentralBaseIsActive) {
    OperadorDto ana = cadastrar("Ana", "ana", "1");
    ana.senha = OperadorSenha::armazenada("2");
    operadorService->redefinirSenha(ana);
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "2"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao"), 0);

    app->baseCentralizada().setAtivada(true);
    ana.senha = OperadorSenha::armazenada("3");
    operadorService->redefinirSenha(ana);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao WHERE nome_entidade = 'operador' AND operacao = 'update' "
                    "AND id_entidade = ?",
                    {ana.base->id}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao"), 1);

    // A record made without base fields has an id already: it is updated, and no such row exists.
    OperadorDto semLinha = novo("Nova", "nova", "1");
    EXPECT_EQ(falha([&] { operadorService->redefinirSenha(semLinha); }), "Nenhum registro atualizado");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao"), 1) << "the queue row goes with the failed write";
    semLinha.base.reset();
    operadorService->redefinirSenha(semLinha);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao WHERE operacao = 'insert'"), 1);
}

// The cloud exchange as the write-through hooks see it.
class SincOperadores : public IOperadorSincService {
public:
    OperadorDto post(const OperadorDto& o) override { return responder(o, "post"); }
    OperadorDto put(const OperadorDto& o) override { return responder(o, "put"); }
    void sincFromCloudCasoNaoExistirLocalmente(const QString&) override {}
    QStringList chamadas;
    bool falhar = false;

private:
    OperadorDto responder(const OperadorDto& o, const char* verbo) {
        chamadas << QString::fromLatin1(verbo) + ":" + o.nome + (o.base && o.base->isDeleted() ? ":deletado" : "");
        if (falhar) throw AppException("Sem conexão com a nuvem.");
        return o;
    }
};

TEST_F(OperadorRepositoryTest, WhileTheCentralBaseIsActiveTheCloudWritesFirstAndItsFailureWritesNothing) {
    const auto sinc = std::make_shared<SincOperadores>();
    OperadorService nuvem(operadorRepository, sinc);
    app->baseCentralizada().setAtivada(true);
    OperadorDto ana = nuvem.saveOrUpdate(novo("Ana", "ana", "1"));
    ana.nome = "Ana Maria";
    ana = nuvem.saveOrUpdate(ana);
    sinc->falhar = true;
    OperadorDto semNuvem = ana;
    semNuvem.nome = "Ana Paula";
    EXPECT_EQ(falha([&] { nuvem.saveOrUpdate(semNuvem); }), "Sem conexão com a nuvem.");
    EXPECT_EQ(falha([&] { nuvem.deleteRecord(ana); }), "Sem conexão com a nuvem.");
    EXPECT_EQ(nuvem.getById(ana.base->id)->nome, "Ana Maria");
    EXPECT_EQ(sinc->chamadas, (QStringList{"post:Ana", "put:Ana Maria", "put:Ana Paula", "put:Ana Maria:deletado"}));

    // Without a bound exchange nothing is written while the centralised base is active.
    EXPECT_FALSE(falha([&] { operadorService->saveOrUpdate(novo("Bia", "bia", "1")); }).isNull());
    EXPECT_EQ(operadorService->getAll().size(), 1);
}

}  // namespace operador_repository_local_test
