#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace nota_fiscal_compra_repository_local_test {

class NotaFiscalCompraRepositoryLocalTest : public AppDatabaseTest {
protected:
    static NotaFiscalCompraDto nota(const QString& chave) {
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        nota.chaveAcesso = chave;
        NotaFiscalCompraService::compactarXML(nota);
        return nota;
    }

    NotaFiscalCompraRepositoryLocal repository;
    const QString chave = QStringLiteral("35260511222333000181550010000045611000045614");
};

// One live invoice per key, whatever blanks surround it; a deleted one loses its XML and
// gives its key back.
TEST_F(NotaFiscalCompraRepositoryLocalTest, AKeyIsImportedOnceAmongLiveInvoicesWhateverBlanksSurroundIt) {
    NotaFiscalCompraDto primeira = nota(chave);
    repository.save(primeira, false);

    for (const QString& repetida : {chave, QLatin1Char(' ') + chave, chave + QStringLiteral("  "), QStringLiteral("  ") + chave + u' '}) {
        NotaFiscalCompraDto outra = nota(repetida);
        EXPECT_EQ(appExceptionMessage([&] { repository.save(outra, false); }), QStringLiteral("Nota fiscal já importada."))
            << repetida.toStdString();
    }
    // Another invoice moved onto the key is refused as well; keeping its own key is not.
    NotaFiscalCompraDto outraChave = nota(QStringLiteral("35260511222333000181550010000045621000045625"));
    repository.save(outraChave, false);
    outraChave.chaveAcesso = chave + u' ';
    EXPECT_EQ(appExceptionMessage([&] { repository.update(outraChave, false); }), QStringLiteral("Nota fiscal já importada."));
    outraChave.chaveAcesso = QStringLiteral("35260511222333000181550010000045621000045625");
    outraChave.valorTotal = 10;
    EXPECT_EQ(appExceptionMessage([&] { repository.update(outraChave, false); }), QString());

    repository.deleteRecord(primeira);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra WHERE id_nota_fiscal_compra = ? AND "
                                   "xml_compactado IS NULL AND data_hora_deletado IS NOT NULL"),
                    {primeira.base->id}),
              1);
    NotaFiscalCompraDto novamente = nota(u' ' + chave);
    EXPECT_EQ(appExceptionMessage([&] { repository.save(novamente, false); }), QString());
}

// What is stored reads back the same, the archive still unzipping to the supplier's bytes; a
// state this version does not know fails the read instead of passing for another.
TEST_F(NotaFiscalCompraRepositoryLocalTest, StoredInvoiceReadsBackAndAnUnknownStateFailsTheRead) {
    NotaFiscalCompraDto gravada = nota(chave);
    gravada.operador.reset();
    repository.save(gravada, false);

    const std::optional<NotaFiscalCompraDto> lida = repository.getById(gravada.base->id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->nomeFornecedor, QStringLiteral("Aurora & Filhos Atacado"));
    EXPECT_EQ(lida->cpfCnpjFornecedor, QStringLiteral("11222333000181"));
    EXPECT_EQ(lida->chaveAcesso, chave);
    EXPECT_EQ(lida->serie, 1);
    EXPECT_EQ(lida->numero, 4561);
    EXPECT_EQ(lida->dataHoraEmissao, gravada.dataHoraEmissao);
    EXPECT_EQ(lida->situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_DOUBLE_EQ(lida->valorTotal, 1480.80);
    EXPECT_TRUE(lida->manifestacaoRealizada);
    EXPECT_EQ(lida->xmlCompactado, gravada.xmlCompactado);
    EXPECT_EQ(lida->descompactarZipXml(), kNfeProcFornecedor);

    for (const int situacao : {0, 4, -1}) {
        db()->execute(QStringLiteral("UPDATE nota_fiscal_compra SET situacao = ?"), {situacao});
        EXPECT_EQ(appExceptionMessage([&] { repository.getById(gravada.base->id); }),
                  QStringLiteral("Situação da nota fiscal de compra inválida."))
            << situacao;
    }
}

// The key check every stored invoice runs finds the live invoices of the key through their
// index instead of reading every invoice of the file.
TEST_F(NotaFiscalCompraRepositoryLocalTest, TheKeyCheckReadsItsIndexInsteadOfEveryInvoice) {
    QStringList plano;
    for (const SqlRow& linha : db()->rawQuery(
             QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL "
                            "AND TRIM(chave_acesso) = TRIM(?) AND id_nota_fiscal_compra <> ?"),
             {chave, QStringLiteral("x")}))
        plano << linha.value(QStringLiteral("detail")).toString();
    const QString texto = plano.join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("USING INDEX idx_nota_fiscal_compra_chave_acesso"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("SCAN nota_fiscal_compra"))) << texto.toStdString();
}

// A DF-e reply's documents are found by their exact key among the live invoices, through an
// index of their own.
TEST_F(NotaFiscalCompraRepositoryLocalTest, AnInvoiceIsFoundByItsExactKeyAmongTheLiveOnes) {
    NotaFiscalCompraDto apagada = nota(chave);
    repository.save(apagada, false);
    repository.deleteRecord(apagada);
    EXPECT_FALSE(repository.getByChaveAcesso(chave));
    NotaFiscalCompraDto viva = nota(chave);
    repository.save(viva, false);
    EXPECT_EQ(repository.getByChaveAcesso(chave)->base->id, viva.base->id);
    EXPECT_FALSE(repository.getByChaveAcesso(chave + u' ')) << "the exact key only";

    QStringList plano;
    for (const SqlRow& linha : db()->rawQuery(
             QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL "
                            "AND chave_acesso = ?"),
             {chave}))
        plano << linha.value(QStringLiteral("detail")).toString();
    EXPECT_TRUE(plano.join(u'\n').contains(QStringLiteral("USING INDEX idx_nota_fiscal_compra_chave_acesso_exata")))
        << plano.join(u'\n').toStdString();
}

// The manifestation goes to the live invoices known only by their summary that were not
// manifested; setting the flag touches that flag of that row alone.
TEST_F(NotaFiscalCompraRepositoryLocalTest, InvoicesAwaitingManifestationAreTheLiveSummariesNotManifested) {
    struct Caso {
        const char* nome;
        EnumSituacaoNotaFiscalCompra situacao;
        bool manifestada;
        bool deletada;
        bool aguarda;
    };
    const Caso casos[] = {
        {"summary", EnumSituacaoNotaFiscalCompra::aguardandoXml, false, false, true},
        {"summary manifested", EnumSituacaoNotaFiscalCompra::aguardandoXml, true, false, false},
        {"summary deleted", EnumSituacaoNotaFiscalCompra::aguardandoXml, false, true, false},
        {"full document", EnumSituacaoNotaFiscalCompra::entradaPendente, false, false, false},
        {"entry made", EnumSituacaoNotaFiscalCompra::entradaRealizada, false, false, false},
    };
    QHash<QString, const Caso*> porId;
    int numero = 0;
    for (const Caso& caso : casos) {
        NotaFiscalCompraDto resumo = nota(QStringLiteral("352605112223330001815500100000%1").arg(++numero, 14, 10, QLatin1Char('0')));
        resumo.situacao = caso.situacao;
        resumo.manifestacaoRealizada = caso.manifestada;
        repository.save(resumo, false);
        if (caso.deletada) repository.deleteRecord(resumo);
        porId.insert(resumo.base->id, &caso);
    }

    QStringList aguardando;
    for (const NotaFiscalCompraDto& lida : repository.getAllNotasSemManifestacao()) aguardando << porId.value(lida.base->id)->nome;
    EXPECT_EQ(aguardando, QStringList{QStringLiteral("summary")});

    const QString id = porId.key(&casos[0]);
    const auto linha = [&] {
        return db()->rawQuery(QStringLiteral("SELECT * FROM nota_fiscal_compra WHERE id_nota_fiscal_compra = ?"), {id}).first();
    };
    SqlRow antes = linha();
    antes.remove(QStringLiteral("manifestacao_realizada"));
    for (const bool valor : {true, false, true}) {
        db()->transaction([&](Transaction& txn) { repository.updateManifestacaoRealizada(id, txn, valor); });
        SqlRow depois = linha();
        EXPECT_EQ(depois.take(QStringLiteral("manifestacao_realizada")).toInt(), valor ? 1 : 0);
        EXPECT_EQ(depois, antes) << valor;
    }
    EXPECT_TRUE(repository.getAllNotasSemManifestacao().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra WHERE manifestacao_realizada = 1"), {}), 2);
}

}  // namespace nota_fiscal_compra_repository_local_test
