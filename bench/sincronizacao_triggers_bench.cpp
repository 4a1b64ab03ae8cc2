// The writes of the 12 tables whose changes the outbox triggers queue, on this device while the
// centralised base is active, with the queue triggers in place beside the same writes with them
// dropped, in the same run, each round of 50 rows per table:
// - "with_over_without": the application's own writes, with foreign keys on as it opens the
//   database: a finished sale, its NFC-e, the sale linked to it and the note authorised, its
//   exchange voucher, a cash-register session with its totals closed, a withdrawal and a
//   top-up, a device, an authorisation request granted, a voided range, a fiscal-payment event
//   and a return to a supplier linked to its note, each saved and then changed through its
//   repository in the transaction the repository opens (goal at most 1.2);
// - "minimal_with_over_without": minimal rows of each table inserted and updated in one
//   transaction with foreign keys off, which shows the triggers' own cost with little write
//   around it.
// Each phase compiles its statements in an untimed round first, so neither times SQLite
// compiling them again after the triggers were dropped or made.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSet>
#include <functional>
#include <vector>

#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/modules/produto/dtos/origem_mercadoria_dto.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"

namespace {

const QString kSincTriggersDispositivo = QStringLiteral("d-bench");
constexpr int kSincTriggersLinhas = 50;

const QStringList kSincTriggersGenericas{
    QStringLiteral("nota_fiscal"), QStringLiteral("econf"), QStringLiteral("nota_fiscal_inutilizacao"),
    QStringLiteral("fechamento_caixa"), QStringLiteral("fechamento_caixa_forma_pagamento"), QStringLiteral("sangria"),
    QStringLiteral("suprimento"), QStringLiteral("dispositivo_cliente"), QStringLiteral("log_autenticacao"),
    QStringLiteral("cupom_troca")};

// A table's statements of a round, their texts built once so that both phases time only the
// writes: the INSERT of a minimal row and the UPDATE of it that the triggers see.
struct SincTriggersEscrita {
    InsercaoMinima insercao;
    QString atualizacao;
};

struct SincTriggersEscritas {
    explicit SincTriggersEscritas(DatabaseExecutor& db)
        : venda{InsercaoMinima(db, QStringLiteral("venda"), {"id_venda", "tipo_venda", "id_dispositivo"}),
                QStringLiteral("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = ?")},
          devolucao{InsercaoMinima(db, QStringLiteral("devolucao_fornecedor"), {"id_devolucao_fornecedor"}),
                    QStringLiteral("UPDATE devolucao_fornecedor SET id_nota_fiscal = ? WHERE id_devolucao_fornecedor = ?")} {
        for (const QString& tabela : kSincTriggersGenericas)
            // A voided range is unique by its first and last numbers.
            genericas.push_back(
                {InsercaoMinima(db, tabela,
                                {QStringLiteral("id_") + tabela, "id_dispositivo", "numeracao_inicial", "numeracao_final"}),
                 QStringLiteral("UPDATE %1 SET id_%1 = id_%1 WHERE id_%1 = ?").arg(tabela)});
    }

    SincTriggersEscrita venda;
    SincTriggersEscrita devolucao;
    std::vector<SincTriggersEscrita> genericas;
};

void sincTriggersMinimos(Transaction& txn, const SincTriggersEscritas& escritas, int rodada) {
    for (int i = 0; i < kSincTriggersLinhas; ++i) {
        const QString id = QStringLiteral("r%1-%2").arg(rodada).arg(i);
        const int numero = rodada * kSincTriggersLinhas + i;
        escritas.venda.insercao.inserir(txn, {id, 1, kSincTriggersDispositivo});
        txn.execute(escritas.venda.atualizacao, {id});
        const QVariantList linha{id, kSincTriggersDispositivo, numero, numero};
        for (const SincTriggersEscrita& generica : escritas.genericas) {
            generica.insercao.inserir(txn, linha);
            txn.execute(generica.atualizacao, {id});
        }
        // Linked to this device's note, written just above.
        escritas.devolucao.insercao.inserir(txn, {id});
        txn.execute(escritas.devolucao.atualizacao, {id, id});
    }
}

const QString kSincTriggersProduto = QStringLiteral("p0");
const QString kSincTriggersOperador = QStringLiteral("op-bench");

// About the size of the XML of an NFC-e of one line, sent and returned.
const QByteArray kSincTriggersXml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\">") +
                                    QByteArray(6000, 'x') + QByteArray("</nfeProc>");

// The application's writes of a round: for each row, every queued table's record saved and then
// changed through its repository, in the transaction the repository opens, as the counter does.
class SincTriggersRegistros {
public:
    void escrever(int rodada) const {
        const QDateTime agora = QDateTime::currentDateTime();
        for (int i = 0; i < kSincTriggersLinhas; ++i) {
            const int numero = rodada * kSincTriggersLinhas + i;

            // A sale is finished only while a session of the device is open.
            FechamentoCaixaDto caixa = FechamentoCaixaDto::novo(kSincTriggersDispositivo);
            caixa.fechamentoCaixaFormaPagamentos << total(EnumFormaPagamento::dinheiro, 150.5)
                                                 << total(EnumFormaPagamento::cartaoDebito, 89.9);
            caixas_.save(caixa, false);

            VendaDto venda = VendaDtosFixture::vendaDeDez(Uuid::v1(), agora, agora, kSincTriggersDispositivo, numero);
            venda.idOperador = kSincTriggersOperador;
            vendas_.save(venda, false);

            NotaFiscalDto nota;
            nota.base = BaseDtoFields();
            nota.idDispositivo = kSincTriggersDispositivo;
            nota.chaveAcesso = QStringLiteral("3526%1").arg(numero, 40, 10, QLatin1Char('0'));
            nota.serie = 1;
            nota.numero = numero;
            nota.dataHoraEmissao = agora;
            nota.cnf = QStringLiteral("%1").arg(numero % 100000000, 8, 10, QLatin1Char('0'));
            nota.situacao = EnumSituacaoNotaFiscal::naoEnviada;
            nota.valorTotal = venda.valorTotal;
            nota.pendente = true;
            notas_.save(nota, false);
            venda.idNotaFiscal = nota.base->id;
            vendas_.update(venda, false);
            nota.autorizacao = DadosEnvioNotaFiscal{kSincTriggersXml, kSincTriggersXml, 135260000000000LL + numero};
            nota.situacao = EnumSituacaoNotaFiscal::autorizada;
            nota.pendente = false;
            notas_.update(nota, false);

            CupomTrocaDto cupom;
            cupom.base = BaseDtoFields();
            cupom.idVendaItem = venda.itens.first().base.id;
            cupom.codigoBarras = QStringLiteral("%1").arg(numero, 13, 10, QLatin1Char('0'));
            cupom.codigoCupom = numero;
            cupom.quantidade = 1;
            cupom.idDispositivo = kSincTriggersDispositivo;
            cupons_.save(cupom, false);
            cupom.quantidade = 0.5;
            cupons_.update(cupom, false);

            SangriaDto sangria;
            movimento(sangria, 50, QStringLiteral("Recolhimento para o cofre"));
            sangrias_.save(sangria, false);
            sangria.observacao = QStringLiteral("Recolhimento para o cofre da gerência");
            sangrias_.update(sangria, false);

            SuprimentoDto suprimento;
            movimento(suprimento, 100, QStringLiteral("Troco do início do turno"));
            suprimentos_.save(suprimento, false);
            suprimento.valor = 120;
            suprimentos_.update(suprimento, false);

            DispositivoClienteDto dispositivo(kSincTriggersDispositivo, QStringLiteral("Caixa %1").arg(i + 1, 2, 10, QLatin1Char('0')));
            dispositivo.base = BaseDtoFields();
            dispositivo.numeroSerieNfce = numero;
            dispositivo.codigoDispositivo = 2;
            dispositivos_.save(dispositivo, false);
            dispositivo.nome = QStringLiteral("Caixa do balcão %1").arg(i + 1);
            dispositivos_.update(dispositivo, false);

            LogAutenticacaoDto log(QStringLiteral("Desconto de R$ 1,00 na venda"), kSincTriggersOperador,
                                   EnumTipoAutenticacao::descontoVenda, kSincTriggersDispositivo);
            log.base = BaseDtoFields();
            logs_.save(log, false);
            log.autorizada = true;
            log.idOperadorAutorizador = kSincTriggersOperador;
            logs_.update(log, false);

            NotaFiscalInutilizacaoDto inutilizacao;
            inutilizacao.base = BaseDtoFields();
            inutilizacao.idDispositivo = kSincTriggersDispositivo;
            inutilizacao.numeracaoInicial = inutilizacao.numeracaoFinal = 1000000 + numero;
            inutilizacao.serie = 1;
            inutilizacao.justificativa = QStringLiteral("Falha de comunicação na emissão");
            inutilizacao.dataInutilizacao = agora;
            inutilizacoes_.save(inutilizacao, false);
            inutilizacao.dataRecebimento = agora;
            inutilizacao.autorizacao = DadosEnvioNotaFiscal{kSincTriggersXml.left(800), kSincTriggersXml.left(800),
                                                            135260000000000LL + numero};
            inutilizacoes_.update(inutilizacao, false);

            EconfDto econf;
            econf.base = BaseDtoFields();
            econf.idDispositivo = kSincTriggersDispositivo;
            econf.dataHoraEmissao = agora;
            econf.chaveAcesso = nota.chaveAcesso;
            econf.numeroSequencialEvento = 1;
            EconfPagamentoDto pagamento;
            pagamento.base = BaseDtoFields();
            pagamento.formaPagamento = EnumFormaPagamento::cartaoCredito;
            pagamento.valor = venda.valorTotal;
            pagamento.dataPagamento = agora;
            pagamento.bandeira = EnumBandeiraCartao::visa;
            pagamento.codigoAutorizacao = QStringLiteral("A1B2C3");
            econf.pagamentos << pagamento;
            econfs_.save(econf, false);
            econf.situacao = EnumSituacaoEconf::autorizado;
            econf.autorizacao = DadosEnvioNotaFiscal{kSincTriggersXml.left(1500), kSincTriggersXml.left(1500),
                                                     135260000000000LL + numero};
            econfs_.update(econf, false);

            DevolucaoFornecedorDto devolucao;
            devolucao.base = BaseDtoFields();
            devolucao.infCpl = QStringLiteral("Devolução de mercadoria com defeito");
            devolucao.gerarInfCplAuto = false;
            devolucao.dataHoraEmissao = agora;
            devolucao.operador = OperadorSimple{kSincTriggersOperador, QStringLiteral("Ana")};
            DevolucaoFornecedorItemDto item;
            item.base = BaseDtoFields();
            item.produto.base = BaseDtoFields{kSincTriggersProduto, {}, {}, {}};
            item.quantidade = 1;
            item.unidade = QStringLiteral("UN");
            item.precoUnitario = 10;
            item.dataHoraEmissao = agora;
            item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
            item.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("102"));
            devolucao.itens << item;
            devolucoes_.save(devolucao, false);
            devolucao.idNotaFiscal = nota.base->id;
            devolucao.serieNfe = int(nota.serie);
            devolucao.numeroNfe = numero;
            devolucoes_.update(devolucao, false);

            caixa.dataFechamento = QDateTime::currentDateTime();
            caixa.fechamentoCaixaFormaPagamentos[0].valor = 148.5;
            caixa.fechamentoCaixaFormaPagamentos[1].valor = 91.9;
            caixas_.update(caixa, false);
        }
    }

private:
    static FechamentoCaixaFormaPagamentoDto total(EnumFormaPagamento forma, double valor) {
        FechamentoCaixaFormaPagamentoDto total;
        total.base = BaseDtoFields();
        total.formaPagamento = forma;
        total.valor = valor;
        total.idDispositivo = kSincTriggersDispositivo;
        return total;
    }

    static void movimento(MovimentoCaixaDto& movimento, double valor, const QString& observacao) {
        movimento.base = BaseDtoFields();
        movimento.idDispositivo = kSincTriggersDispositivo;
        movimento.idOperador = kSincTriggersOperador;
        movimento.valor = valor;
        movimento.observacao = observacao;
    }

    VendaRepositoryLocal vendas_;
    NotaFiscalRepositoryLocal notas_;
    CupomDeTrocaRepository cupons_;
    FechamentoCaixaRepositoryLocal caixas_;
    SangriaRepositoryLocal sangrias_;
    SuprimentoRepositoryLocal suprimentos_;
    DispositivoClienteRepositoryLocal dispositivos_;
    LogAutenticacaoRepositoryLocal logs_;
    NotaFiscalInutilizacaoRepositoryLocal inutilizacoes_;
    EconfRepositoryLocal econfs_;
    DevolucaoFornecedorRepositoryLocal devolucoes_;
};

// The tables the application's round writes besides the queued ones: its records' children.
const QStringList kSincTriggersFilhas{
    QStringLiteral("cupom_troca"), QStringLiteral("venda_item"), QStringLiteral("venda_forma_pagamento"),
    QStringLiteral("econf_pagamento"), QStringLiteral("devolucao_fornecedor_item"),
    QStringLiteral("fechamento_caixa_forma_pagamento")};

// One of the two kinds of writes measured, each phase timed on a database holding only the rows of
// the round that compiled its statements.
struct SincTriggersCaso {
    bool chavesEstrangeiras;
    std::function<void(int rodada)> escrever;
    qint64 withNs = 0;
    qint64 withoutNs = 0;
};

void sincTriggersLimpar(SqliteDatabase& db) {
    db.transaction([&](Transaction& txn) {
        for (const QString& tabela : kSincTriggersFilhas + kSincTriggersGenericas +
                                         QStringList{"venda", "devolucao_fornecedor", "sincronizacao"})
            txn.execute(QStringLiteral("DELETE FROM ") + tabela);
    });
}

// The timed round, a function of its own for each phase so that callgrind counts each alone
// (--toggle-collect='*sincTriggersCronometrar*', then callgrind_annotate --inclusive=yes):
// sincTriggersCronometrar<true> with the triggers in place, <false> with them dropped.
template <bool comTriggers>
[[gnu::noinline]] qint64 sincTriggersCronometrar(SincTriggersCaso& caso, int rodada) {
    QElapsedTimer timer;
    timer.start();
    caso.escrever(rodada);
    return timer.nsecsElapsed();
}

// A dropped or created trigger, and a change of the foreign-key setting, make SQLite compile each
// statement again at its next run: a round written untimed compiles them, so that the timed round
// runs them as the counter does, long after its triggers were made.
template <bool comTriggers>
qint64 sincTriggersMedir(SqliteDatabase& db, SincTriggersCaso& caso, int& rodada) {
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    sincTriggersLimpar(db);
    if (caso.chavesEstrangeiras) db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    caso.escrever(++rodada);
    db.execute(QStringLiteral("DELETE FROM sincronizacao"));
    return sincTriggersCronometrar<comTriggers>(caso, ++rodada);
}

QStringList sincTriggersDaFila(SqliteDatabase& db) {
    QStringList nomes;
    for (const SqlRow& row : db.rawQuery(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'sincronizacao\\_%' ESCAPE '\\'")))
        nomes << row.first().toString();
    return nomes;
}

// Whether the round just timed queued an insert of each queued table and an update of each but
// the sale and the return, whose changes queue as links to their note.
bool sincTriggersFilaCompleta(SqliteDatabase& db) {
    QSet<QString> esperadas{QStringLiteral("venda insert"), QStringLiteral("vincular_venda_nota_fiscal insert"),
                            QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal insert")};
    for (const QString& tabela : kSincTriggersGenericas)
        esperadas << tabela + QStringLiteral(" insert") << tabela + QStringLiteral(" update");
    QSet<QString> filadas;
    for (const SqlRow& row : db.rawQuery(QStringLiteral(
             "SELECT nome_entidade || ' ' || operacao AS fila, COUNT(*) AS linhas FROM sincronizacao GROUP BY fila")))
        if (row.value(QStringLiteral("linhas")).toInt() >= kSincTriggersLinhas)
            filadas << row.value(QStringLiteral("fila")).toString();
    return filadas == esperadas;
}

void BM_QueuedTablesWritesWithTheOutboxTriggersBesideWithout(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"),
                {kSincTriggersDispositivo});
    VendaBancoFixture::inserir(*db, QStringLiteral("produto"), {{"id_produto", kSincTriggersProduto}});
    VendaBancoFixture::inserir(*db, QStringLiteral("operador"), {{"id_operador", kSincTriggersOperador}});
    const QStringList triggers = sincTriggersDaFila(*db);
    if (triggers.size() != 25) {
        state.SkipWithError("the outbox triggers are not all in place");
        return;
    }
    Batch recriar;
    SincronizacaoRepositoryLocal::createTrigger(recriar, QStringLiteral("venda"));
    SincronizacaoRepositoryLocal::createTrigger(recriar, QStringLiteral("devolucao_fornecedor"));
    for (const QString& tabela : kSincTriggersGenericas) SincronizacaoRepositoryLocal::createTrigger(recriar, tabela);
    const SincTriggersEscritas minimas(*db);
    const SincTriggersRegistros registros;
    SincTriggersCaso aplicacao{true, [&](int rodada) { registros.escrever(rodada); }};
    SincTriggersCaso minimo{false, [&](int rodada) {
                                db->transaction([&](Transaction& txn) { sincTriggersMinimos(txn, minimas, rodada); });
                            }};

    int rodada = 0;
    for (auto _ : state) {
        aplicacao.withNs += sincTriggersMedir<true>(*db, aplicacao, rodada);
        if (!sincTriggersFilaCompleta(*db)) state.SkipWithError("the application's writes queued other changes");
        minimo.withNs += sincTriggersMedir<true>(*db, minimo, rodada);
        if (db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sincronizacao")).first().first().toLongLong() !=
            kSincTriggersLinhas * 23L)
            state.SkipWithError("the triggers queued another number of minimal rows");
        db->transaction([&](Transaction& txn) {
            for (const QString& nome : triggers) txn.execute(QStringLiteral("DROP TRIGGER ") + nome);
        });
        aplicacao.withoutNs += sincTriggersMedir<false>(*db, aplicacao, rodada);
        minimo.withoutNs += sincTriggersMedir<false>(*db, minimo, rodada);
        db->commit(recriar);
    }
    const double rodadas = double(state.iterations());
    state.counters["with_over_without"] = double(aplicacao.withNs) / double(aplicacao.withoutNs);
    state.counters["with_ms"] = double(aplicacao.withNs) / 1e6 / rodadas;
    state.counters["without_ms"] = double(aplicacao.withoutNs) / 1e6 / rodadas;
    state.counters["minimal_with_over_without"] = double(minimo.withNs) / double(minimo.withoutNs);
    state.counters["minimal_with_ms"] = double(minimo.withNs) / 1e6 / rodadas;
    state.counters["minimal_without_ms"] = double(minimo.withoutNs) / 1e6 / rodadas;
}
BENCHMARK(BM_QueuedTablesWritesWithTheOutboxTriggersBesideWithout)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
