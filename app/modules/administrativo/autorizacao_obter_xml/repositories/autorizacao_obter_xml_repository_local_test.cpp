/*
 * Saves authorisations through the service into a real test database, to check that the uniqueness
 * triggers refuse the right writes with the right message, and that an edited copy of a store
 * updates its row instead of adding one.
 */
#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/autorizacao_obter_xml/factories/autorizacao_obter_xml_store_factory.h"
#include "app/modules/administrativo/autorizacao_obter_xml/services/autorizacao_obter_xml_service.h"
#include "app/modules/administrativo/nfe_config/testdata/nfe_config_database_test.h"

namespace autorizacao_obter_xml_repository_local_test {

class AutorizacaoObterXmlRepositoryLocalTest : public NfeConfigDatabaseTest {
protected:
    // Each call starts from a new store with a fresh id, so it inserts a row and never updates an
    // earlier one. The returned record is what later steps change and save again.
    AutorizacaoObterXmlDto salvar(const QString& cpfCnpj, bool deletado = false) {
        AutorizacaoObterXmlDto record = AutorizacaoObterXmlStoreFactory::toDto(*AutorizacaoObterXmlStoreFactory::novo());
        record.cpfCnpj = cpfCnpj;
        // The mark is set before the save, so the row is already deleted when the insert trigger
        // looks at it.
        if (deletado) record.base->dataHoraDeletado = BaseDtoTime::now();
        return service.saveOrUpdate(record);
    }

    // No synchronisation service is passed, so the constructor's null default applies.
    AutorizacaoObterXmlService service{std::make_shared<AutorizacaoObterXmlRepositoryLocal>()};
};

TEST_F(AutorizacaoObterXmlRepositoryLocalTest, AmongLiveRowsEachTrimmedCpfCnpjOccursOnce) {
    const QString refusal = QStringLiteral("Já existe um CPF/CNPJ autorizado para obter os XML.");
    const AutorizacaoObterXmlDto primeiro = salvar(QStringLiteral("123.456.789-09"));
    const AutorizacaoObterXmlDto outro = salvar(QStringLiteral("11.222.333/0001-81"));
    struct Case {
        const char* nome;
        std::function<void()> escrita;
        bool recusada;
    };
    // The cases run in this order on one database, and an accepted write stays: the second leaves
    // a deleted row with the first text behind.
    const std::vector<Case> cases = {
        {"the same text between blanks", [&] { salvar(QStringLiteral(" 123.456.789-09 ")); }, true},
        {"the same text already deleted", [&] { salvar(QStringLiteral("123.456.789-09"), true); }, false},
        {"another row changed to a live text",
         [&] {
             // The copy keeps its id, so this save is an update and exercises the update trigger.
             AutorizacaoObterXmlDto mudado = outro;
             mudado.cpfCnpj = primeiro.cpfCnpj;
             service.saveOrUpdate(mudado);
         },
         true},
        {"a row saved again with its own text", [&] { service.saveOrUpdate(primeiro); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        try {
            c.escrita();
            // Reached only when the write did not throw, so a case that should be refused fails
            // here.
            EXPECT_FALSE(c.recusada);
        } catch (const AppException& e) {
            EXPECT_TRUE(c.recusada);
            // The exact text is compared, which proves that the trigger refused the write and not
            // some other constraint.
            EXPECT_EQ(e.text(), refusal);
        }
    }
    // Once deleted, the text may be authorised again.
    AutorizacaoObterXmlDto removido = primeiro;
    removido.base->dataHoraDeletado = BaseDtoTime::now();
    service.saveOrUpdate(removido);
    EXPECT_NO_THROW(salvar(QStringLiteral("123.456.789-09")));
    // The order is that of insertion: the CPF authorised again is a new row, so it now follows the
    // CNPJ although its text was saved first.
    EXPECT_EQ(AutorizacaoObterXmlRepositoryLocal().getCpfCnpjs(),
              (QStringList{QStringLiteral("11.222.333/0001-81"), QStringLiteral("123.456.789-09")}));
    // Four rows were written by now, and two of them are marked as deleted.
    EXPECT_EQ(service.getAll().size(), 2);
}

// Follows an edit from end to end: record to store, clone, change, and back to a record that is
// saved.
TEST_F(AutorizacaoObterXmlRepositoryLocalTest, ACloneKeepsTheRowSoSavingItUpdatesIt) {
    const AutorizacaoObterXmlDto salvo = salvar(QStringLiteral("123.456.789-09"));
    const std::shared_ptr<AutorizacaoObterXmlStore> store = AutorizacaoObterXmlStoreFactory::fromDto(salvo);
    const std::shared_ptr<AutorizacaoObterXmlStore> copia = store->clone();
    copia->setCpfCnpj(QStringLiteral("987.654.321-00"));
    EXPECT_EQ(store->cpfCnpj(), QStringLiteral("123.456.789-09")) << "the copy is apart";
    // The shared id makes the save below an update; with a fresh id the count would be 2.
    EXPECT_EQ(copia->base().id, salvo.base->id);
    EXPECT_EQ(copia->base().dataHoraCriado, salvo.base->dataHoraCriado);
    service.saveOrUpdate(AutorizacaoObterXmlStoreFactory::toDto(*copia));
    EXPECT_EQ(count("SELECT COUNT(*) FROM autorizacao_obter_xml"), 1);
    EXPECT_EQ(AutorizacaoObterXmlRepositoryLocal().getCpfCnpjs(), QStringList{QStringLiteral("987.654.321-00")});
}

}  // namespace autorizacao_obter_xml_repository_local_test
