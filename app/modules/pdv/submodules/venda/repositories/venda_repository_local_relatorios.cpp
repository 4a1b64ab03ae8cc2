#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/documentos_das_vendas.h"
#include "app/modules/pdv/submodules/venda/repositories/lugares_por_hash.h"
#include "app/modules/pdv/submodules/venda/repositories/textos_repetidos_da_leitura.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/leituras_simultaneas.h"
#include "app/shared/sqflite/period_ranges.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/sqflite/sql_row_cursor.h"

namespace {

// A period bound as stored: local ISO-8601 text, compared as text.
void periodo(QStringList& condicoes, QVariantList& args, const QString& coluna, const QDateTime& inicio,
             const QDateTime& fim) {
    const PeriodRanges::Range todo = PeriodRanges(coluna, inicio, fim, 1).ranges().first();
    if (todo.condition.isEmpty()) return;
    condicoes << todo.condition;
    args << todo.arguments;
}

void igual(QStringList& condicoes, QVariantList& args, const QString& coluna, const QString& valor) {
    if (valor.isNull()) return;
    condicoes << coluna + QStringLiteral(" = ?");
    args << valor;
}

// The situation rule shared by the lists; `desvinculada` is each query's own. The unary plus
// keeps SQLite off the device index, whose skip-scan finds a period's active sales out of order
// and then sorts them all: the creation-time index hands them over already in the list's order.
void situacao(QStringList& condicoes, QVariantList& args, std::optional<EnumVendaSituacao> s,
              const QString& desvinculada) {
    if (!s) return;
    switch (*s) {
    case EnumVendaSituacao::ativa: condicoes << QStringLiteral("+venda.data_hora_deletado IS NULL"); break;
    case EnumVendaSituacao::cancelada:
        condicoes << QStringLiteral("venda.data_hora_deletado IS NOT NULL AND venda.cancelada_pelo_usuario = ?");
        args << 1;
        break;
    case EnumVendaSituacao::qualquer:
        condicoes << QStringLiteral("(venda.data_hora_deletado IS NULL OR venda.cancelada_pelo_usuario = ?)");
        args << 1;
        break;
    case EnumVendaSituacao::desvinculada:
        if (!desvinculada.isEmpty()) condicoes << desvinculada;
        break;
    }
}

QString onde(const QStringList& condicoes) {
    return condicoes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

// The conditions on the row numbers `rowid` of part `parte` when those up to `ultima` are cut
// into `partes` consecutive parts, with their arguments: the first and last parts are open, so
// that a row of any number, one written since `ultima` was read too, falls in one.
std::pair<QStringList, QVariantList> linhasDaParte(const QString& rowid, qsizetype parte, int partes, qint64 ultima) {
    std::pair<QStringList, QVariantList> limites;
    if (parte > 0) {
        limites.first << rowid + QStringLiteral(" > ?");
        limites.second << ultima / partes * parte;
    }
    if (parte + 1 < partes) {
        limites.first << rowid + QStringLiteral(" <= ?");
        limites.second << ultima / partes * (parte + 1);
    }
    return limites;
}

std::optional<int> inteiro(const SqlRow& row, const char* coluna) {
    using namespace ColumnValues;
    const auto v = integer(row, QLatin1String(coluna));
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

std::optional<int> inteiro(const SqlRowCursor& row, int coluna) {
    const auto v = row.integer(coluna);
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

// The positions of the columns every form of the row carries, found once per read; a column
// the query does not select reads as NULL.
struct ColunasComuns {
    explicit ColunasComuns(const SqlRowCursor& c)
        : id(c.column(QStringLiteral("id_venda"))),
          criado(c.column(QStringLiteral("data_hora_criado"))),
          deletado(c.column(QStringLiteral("data_hora_deletado"))),
          alterado(c.column(QStringLiteral("data_hora_ultima_alteracao"))),
          codigo(c.column(QStringLiteral("codigo_venda"))),
          dispositivo(c.column(QStringLiteral("codigo_dispositivo"))),
          finalizada(c.column(QStringLiteral("data_hora_finalizada"))),
          cliente(c.column(QStringLiteral("nome_cliente"))),
          cancelada(c.column(QStringLiteral("cancelada_pelo_usuario"))) {}
    int id, criado, deletado, alterado, codigo, dispositivo, finalizada, cliente, cancelada;
};

// The fields every form of the row carries, filled into the record where the list holds it
// (a year's list would move each of its records once more otherwise).
void linhaComum(const SqlRowCursor& row, const ColunasComuns& c, TextosRepetidosDaLeitura& textos, VendaSimpleDto& v) {
    v.id = row.text(c.id);
    v.dataHoraCriado = row.localInstant(c.criado);
    v.dataHoraDeletado = row.localInstant(c.deletado);
    v.dataHoraUltimaAlteracao = row.localInstant(c.alterado);
    v.codigoVenda = inteiro(row, c.codigo).value_or(0);
    v.codigoDispositivo = inteiro(row, c.dispositivo).value_or(0);
    v.dataHoraFinalizada = row.localInstant(c.finalizada);
    v.nomeCliente = textos.coluna(row, c.cliente);
    v.vendaCancelada = row.flag(c.cancelada);
}

// Reads the rows of a list by position into `vendas`: `Colunas` finds its columns on the first row
// and `ler` fills the row's record from them, its repeated texts shared through the read's `textos`.
template <typename Colunas, typename Linhas, typename Ler>
void lerLista(Linhas& vendas, DatabaseExecutor& db, const QString& sql, const QVariantList& args, Ler&& ler) {
    std::optional<ColunasComuns> comuns;
    std::optional<Colunas> colunas;
    TextosRepetidosDaLeitura textos;
    db.forEachRow(sql, args, [&](const SqlRowCursor& row) {
        if (!comuns) {
            comuns.emplace(row);
            colunas.emplace(row);
        }
        VendaSimpleDto& v = vendas.emplaceBack();
        linhaComum(row, *comuns, textos, v);
        ler(row, *colunas, textos, v);
    });
}

struct ColunasListaVendas {
    explicit ColunasListaVendas(const SqlRowCursor& c)
        : venda(c.column(QStringLiteral("venda_rowid"))),
          sessao(c.column(QStringLiteral("atendimento_rowid"))),
          liquido(c.column(QStringLiteral("valor_total_liquido"))),
          devolucoes(c.column(QStringLiteral("valor_total_liquido_devolucoes"))),
          total(c.column(QStringLiteral("valor_total"))),
          cpf(c.column(QStringLiteral("cpf_cliente"))),
          cnpj(c.column(QStringLiteral("cnpj_cliente"))),
          observacao(c.column(QStringLiteral("observacao"))),
          tipo(c.column(QStringLiteral("tipo_venda"))),
          statusDelivery(c.column(QStringLiteral("delivery_status"))),
          ifood(c.column(QStringLiteral("delivery_ifood_id"))),
          identificador(c.column(QStringLiteral("identificador"))),
          mesa(c.column(QStringLiteral("id_mesa"))),
          comanda(c.column(QStringLiteral("id_comanda"))),
          nfceSerie(c.column(QStringLiteral("nfce_serie"))),
          nfceNumero(c.column(QStringLiteral("nfce_numero"))),
          nfceModelo(c.column(QStringLiteral("nfce_modelo"))),
          nfeSerie(c.column(QStringLiteral("nfe_serie"))),
          nfeNumero(c.column(QStringLiteral("nfe_numero"))),
          nfeModelo(c.column(QStringLiteral("nfe_modelo"))),
          forma(c.column(QStringLiteral("forma_pagamento"))),
          valor(c.column(QStringLiteral("valor"))),
          documento(c.column(QStringLiteral("id_documento_da_venda"))) {}
    int venda, sessao, liquido, devolucoes, total, cpf, cnpj, observacao, tipo, statusDelivery, ifood, identificador, mesa,
        comanda, nfceSerie, nfceNumero, nfceModelo, nfeSerie, nfeNumero, nfeModelo, forma, valor, documento;
};

// The list's own fields of a sale, from its first row.
void linhaDaLista(const SqlRowCursor& row, const ColunasListaVendas& c, TextosRepetidosDaLeitura& textos, VendaSimpleDto& v) {
    v.valorTotalLiquido = row.real(c.liquido);
    v.valorTotalDevolucoes = row.real(c.devolucoes);
    v.valorTotal = row.real(c.total);
    v.setCpfCliente(textos.coluna(row, c.cpf));
    v.setCnpjCliente(textos.coluna(row, c.cnpj));
    v.setObservacao(textos.coluna(row, c.observacao));
    v.tipoVenda = EnumTipoVendaHelper::getByValue(inteiro(row, c.tipo));
    if (v.tipoVenda == EnumTipoVenda::delivery)
        v.statusDelivery = EnumDeliveryPedidoStatusHelper::getByValue(inteiro(row, c.statusDelivery));
    v.setIdIFood(row.text(c.ifood));
    v.setIdentificador(textos.coluna(row, c.identificador));
    v.setIdMesa(textos.coluna(row, c.mesa));
    v.setIdComanda(textos.coluna(row, c.comanda));
    v.notaFiscalSerie = inteiro(row, c.nfceSerie).value_or(0);
    v.notaFiscalNumero = inteiro(row, c.nfceNumero).value_or(0);
    v.notaFiscalModelo = EnumModeloHelper::getByModelo(row.text(c.nfceModelo));
    v.notaFiscalSubstitutaSerie = inteiro(row, c.nfeSerie).value_or(0);
    v.notaFiscalSubstitutaNumero = inteiro(row, c.nfeNumero).value_or(0);
    v.notaFiscalSubstitutaModelo = EnumModeloHelper::getByModelo(row.text(c.nfeModelo));
}

struct ColunasRelatorioVendas {
    explicit ColunasRelatorioVendas(const SqlRowCursor& c)
        : liquido(c.column(QStringLiteral("valor_total_liquido"))),
          tipo(c.column(QStringLiteral("tipo_venda"))),
          identificador(c.column(QStringLiteral("identificador"))),
          mesa(c.column(QStringLiteral("id_mesa"))),
          comanda(c.column(QStringLiteral("id_comanda"))) {}
    int liquido, tipo, identificador, mesa, comanda;
};

struct ColunasDevolucoes {
    explicit ColunasDevolucoes(const SqlRowCursor& c) : devolucoes(c.column(QStringLiteral("valor_total_liquido_devolucoes"))) {}
    int devolucoes;
};

// The join condition that meets a sale's first table session alone (by its id_venda index).
const QString& primeiraSessaoDaVenda() {
    static const QString condicao = QStringLiteral(
        "venda_atendimento.rowid = (SELECT a.rowid FROM venda_atendimento a WHERE a.id_venda = venda.id_venda "
        "ORDER BY a.rowid LIMIT 1)");
    return condicao;
}

// The report's rows of one range, a sale once with its first table session however many it had;
// without `comSessoes`, their sessions' columns are left out, read as NULL, for a pass of their own.
template <typename Linhas>
void lerRelatorio(Linhas& vendas, DatabaseExecutor& db, const VendaFiltrosWhereParametersDto& where,
                  const PeriodRanges::Range& faixa, bool comSessoes) {
    lerLista<ColunasRelatorioVendas>(
        vendas, db,
        QStringLiteral("SELECT venda.id_venda, venda.codigo_venda, venda.codigo_dispositivo, venda.tipo_venda, %3"
                       "venda.valor_total_liquido, venda.data_hora_criado, "
                       "venda.data_hora_finalizada, venda.cancelada_pelo_usuario, venda.nome_cliente FROM venda "
                       "%2%1 "
                       "ORDER BY venda.data_hora_criado DESC, venda.codigo_venda DESC")
            .arg(faixa.condition.isEmpty() ? where.where : where.where + QStringLiteral(" AND ") + faixa.condition,
                 comSessoes ? QStringLiteral("LEFT JOIN venda_atendimento ON ") + primeiraSessaoDaVenda() + u' '
                            : QString(),
                 comSessoes ? QStringLiteral("venda_atendimento.id_mesa_config AS id_mesa, venda_atendimento.id_comanda_config "
                                             "AS id_comanda, venda_atendimento.identificador, ")
                            : QString()),
        where.parametros + faixa.arguments,
        [](const SqlRowCursor& row, const ColunasRelatorioVendas& c, TextosRepetidosDaLeitura& textos, VendaSimpleDto& v) {
            v.valorTotalLiquido = row.real(c.liquido);
            v.tipoVenda = EnumTipoVendaHelper::getByValue(inteiro(row, c.tipo));
            v.setIdentificador(textos.coluna(row, c.identificador));
            v.setIdMesa(textos.coluna(row, c.mesa));
            v.setIdComanda(textos.coluna(row, c.comanda));
        });
}

// The payments a sale's list row counts: not deleted or not cancelled by the operator, and no
// operation entry (sale, receipt, return). Those are the only methods from 101 to 103 and every
// stored method is a whole number, so one range test leaves them out: SQLite reads the method
// once for it, where it reads it again for each of three comparisons, and builds a look-up
// table for a NOT IN list.
const QString& pagamentosQueContam() {
    static const QString condicao = QStringLiteral(
        "(pagamento.data_hora_deletado IS NULL OR pagamento.pagamento_cancelado_pelo_usuario = 0) "
        "AND pagamento.forma_pagamento NOT BETWEEN 101 AND 103");
    return condicao;
}

// The payments' last row number when the period holds so many of the file's sales that reading
// every payment once, in the order written, costs less than a look-up per sale in the payments'
// index on the sale's id, whose version-1 ids put a shop's consecutive sales far apart. The
// sales of the period are told by the row numbers of its first and last one, which follow the
// order a device wrote them: a guess, which only chooses between two reads of the same rows.
std::optional<qint64> pagamentosParaLerDeUmaVez(DatabaseExecutor& db, const QDateTime& inicio, const QDateTime& fim) {
    if (inicio.isNull() || fim.isNull()) return std::nullopt;
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT (SELECT rowid FROM venda WHERE data_hora_criado <= ? ORDER BY data_hora_criado DESC LIMIT 1) - "
                       "(SELECT rowid FROM venda WHERE data_hora_criado >= ? ORDER BY data_hora_criado LIMIT 1) AS vendas, "
                       "(SELECT max(rowid) FROM venda_forma_pagamento) AS pagamentos"),
        {BaseDtoTime::toIso(fim), BaseDtoTime::toIso(inicio)});
    if (rows.isEmpty()) return std::nullopt;
    const qint64 vendas = rows.first().value(QStringLiteral("vendas")).toLongLong();
    const qint64 pagamentos = rows.first().value(QStringLiteral("pagamentos")).toLongLong();
    if (pagamentos <= 0 || vendas * 4 < pagamentos) return std::nullopt;
    return pagamentos;
}

// The method and amount texts one part of the payments read wrote, each stored number's text
// written once however many payments repeat it (a shop takes a few methods and repeats its
// amounts): a payment keeps the places of its two texts. A number is recognised by the last one
// kept at its place in a small table, so amounts that never repeat are written out as before.
class TextosDosPagamentos {
public:
    // The place of the column's text, as SqlRowCursor::appendSqliteText writes it.
    quint32 texto(const SqlRowCursor& row, int coluna) {
        const std::optional<SqlRowCursor::Number> numero = row.number(coluna);
        if (!numero) return escrito(row, coluna);
        Visto& visto = vistos_[lugar(*numero)];
        if (visto.numero != numero) visto = Visto{numero, escrito(row, coluna)};
        return visto.texto;
    }
    QByteArrayView at(quint32 texto) const {
        const auto [inicio, fim] = trechos_[texto];
        return QByteArrayView(bytes_.data() + inicio, qsizetype(fim - inicio));
    }

private:
    static constexpr std::size_t kBitsDosLugares = 10;
    struct Visto {
        std::optional<SqlRowCursor::Number> numero;
        quint32 texto = 0;
    };
    static std::size_t lugar(const SqlRowCursor::Number& n) {
        return std::size_t(((n.bits ^ quint64(n.type)) * 0x9E3779B97F4A7C15ULL) >> (64 - kBitsDosLugares));
    }
    quint32 escrito(const SqlRowCursor& row, int coluna) {
        const std::size_t inicio = bytes_.size();
        row.appendSqliteText(coluna, bytes_);
        trechos_.emplace_back(inicio, bytes_.size());
        return quint32(trechos_.size() - 1);
    }

    std::string bytes_;
    std::vector<std::pair<std::size_t, std::size_t>> trechos_;
    std::array<Visto, std::size_t(1) << kBitsDosLugares> vistos_{};
};

// A payment of a listed sale as one part of the read found it: the places of its method and
// amount texts among that part's.
struct PagamentoLido {
    qsizetype venda;
    quint32 forma, valor;
};

// The sales of one range's read by id, at their place in that read, built by the range's own
// read while the others still read theirs: a year's list then builds its look-up on every core.
// Each id's hash and place, filled without a node or a comparison of texts per sale; a look-up
// compares the texts of the ids of the same hash alone, in the joined list, as the ranges' rows
// move when they are joined.
class VendasDaFaixa {
public:
    VendasDaFaixa() = default;
    template <typename Linhas>
    explicit VendasDaFaixa(const Linhas& vendas) : linhas_(vendas.size()) {
        std::size_t lugares = 2;
        while (lugares < std::size_t(linhas_) * 2) lugares *= 2;
        lugares_.esvaziar(lugares);
        for (qsizetype i = 0; i < linhas_; ++i) lugares_.por(hash(vendas.at(i).id), qint32(i));
    }

    static std::size_t hash(QStringView id) { return qHash(id, QHashSeed::globalSeed()); }
    qsizetype linhas() const { return linhas_; }

    // The place in `vendas` of the sale of that id and hash, this range's rows lying there from
    // `inicio` on.
    std::optional<qsizetype> find(QStringView id, std::size_t h, const QList<VendaSimpleDto>& vendas,
                                  qsizetype inicio) const {
        const std::optional<qint32> venda =
            lugares_.achar(h, [&](qint32 i) { return QStringView(vendas.at(inicio + i).id) == id; });
        return venda ? std::optional<qsizetype>(inicio + *venda) : std::nullopt;
    }

private:
    LugaresPorHash lugares_;
    qsizetype linhas_ = 0;
};

// The place in the joined list `vendas` of the sale of that id, if listed. A part of the
// payments, written in order, mostly pays the sale its last payment paid or the one made after
// it, which the list, newest first, holds just before it; a part of the sessions, as a shop
// serves some of its sales at tables, mostly meets a sale made a few after the last one it met.
// So the last sale found and the few made after it are compared first, and only another id is
// looked up, in the ranges from the one that held the last id found, as such a part mostly pays
// the sales of one range.
class VendasPorId {
public:
    VendasPorId(const QList<VendaSimpleDto>& vendas, const std::vector<VendasDaFaixa>& faixas)
        : vendas_(vendas), faixas_(faixas) {
        qsizetype antes = 0;
        for (const VendasDaFaixa& faixa : faixas) {
            inicios_.push_back(antes);
            antes += faixa.linhas();
        }
    }
    // The sale of the id as the statement gives it, in UTF-8. An id in ASCII (every id the
    // devices make) is compared, and looked up, without a text of its own.
    std::optional<qsizetype> find(QByteArrayView utf8) {
        if (utf8.size() <= qsizetype(kAscii) && ascii(utf8)) {
            if (const std::optional<qsizetype> venda = vizinha(QLatin1StringView(utf8.data(), utf8.size()))) return venda;
            std::array<char16_t, kAscii> id;
            std::copy(utf8.begin(), utf8.end(), id.begin());
            return procurada(QStringView(id.data(), utf8.size()));
        }
        const QString id = QString::fromUtf8(utf8);
        if (const std::optional<qsizetype> venda = vizinha(QStringView(id))) return venda;
        return procurada(id);
    }

private:
    static constexpr std::size_t kAscii = 64;
    // The sales compared before a look-up, from the last one found on.
    static constexpr qsizetype kVizinhas = 8;
    static bool ascii(QByteArrayView bytes) {
        uchar todos = 0;
        for (const char c : bytes) todos |= uchar(c);
        return todos < 0x80;
    }
    template <typename Id>
    std::optional<qsizetype> vizinha(Id id) {
        if (ultimaVenda_ < 0) return std::nullopt;
        const qsizetype ate = std::max<qsizetype>(ultimaVenda_ - kVizinhas, -1);
        for (qsizetype v = ultimaVenda_; v > ate; --v)
            if (QStringView(vendas_.at(v).id) == id) return ultimaVenda_ = v;
        return std::nullopt;
    }
    std::optional<qsizetype> procurada(QStringView id) {
        const std::size_t h = VendasDaFaixa::hash(id);
        for (std::size_t tentativa = 0; tentativa < faixas_.size(); ++tentativa) {
            const std::size_t f = (ultima_ + tentativa) % faixas_.size();
            const std::optional<qsizetype> venda = faixas_[f].find(id, h, vendas_, inicios_[f]);
            if (!venda) continue;
            ultima_ = f;
            ultimaVenda_ = *venda;
            return ultimaVenda_;
        }
        return std::nullopt;
    }

    const QList<VendaSimpleDto>& vendas_;
    const std::vector<VendasDaFaixa>& faixas_;
    std::vector<qsizetype> inicios_;
    std::size_t ultima_ = 0;
    qsizetype ultimaVenda_ = -1;
};

// The payments of the listed sales from one read of every counted payment, each joined to its
// sale by the sale's id. The payments' row numbers up to `ultimo` are cut into consecutive parts
// read at once on read-only connections of their own (the counter's connection is never held by
// them), the first and last parts open so a payment of any row number is read; each part keeps its rows
// in the order written, and the parts are taken in order, so a sale's payments keep the order
// they were written in. The sales are cut into as many shares, and each part keeps the payments
// it found by share; once every part is read, each share is given its payments' texts on a core
// of its own, so that no core waits while another joins a year's payments. A sale paid once (most
// are) takes its two texts as the share first made them from that part's, without joining them.
void pagamentosDeUmaVez(QList<VendaSimpleDto>& vendas, const std::vector<VendasDaFaixa>& faixas, qint64 ultimo) {
    const int partes = PeriodRanges::defaultMaxRanges();
    const qsizetype total = vendas.size();
    // Share s holds the sales i of i * partes / total == s.
    const auto inicioDaCota = [&](qsizetype cota) { return (cota * total + partes - 1) / partes; };
    std::vector<std::vector<std::vector<PagamentoLido>>> lidos(
        static_cast<std::size_t>(partes), std::vector<std::vector<PagamentoLido>>(static_cast<std::size_t>(partes)));
    std::vector<TextosDosPagamentos> textosLidos(static_cast<std::size_t>(partes));
    // The shares are written through the rows' own storage, taken here: a non-const call on the
    // list from several threads at once (each may detach it) is not one Qt allows.
    VendaSimpleDto* const linhas = vendas.data();
    const auto lerParte = [&](qsizetype parte, DatabaseExecutor& db) {
        const auto [faixa, limites] = linhasDaParte(QStringLiteral("pagamento.rowid"), parte, partes, ultimo);
        std::vector<std::vector<PagamentoLido>>& meus = lidos[std::size_t(parte)];
        TextosDosPagamentos& textos = textosLidos[std::size_t(parte)];
        VendasPorId porId(std::as_const(vendas), faixas);
        db.forEachRow(QStringLiteral("SELECT pagamento.id_venda, pagamento.forma_pagamento, pagamento.valor "
                                     "FROM venda_forma_pagamento AS pagamento%1 ORDER BY pagamento.rowid")
                          .arg(onde(QStringList{pagamentosQueContam()} + faixa)),
                      limites, [&](const SqlRowCursor& row) {
                          const std::optional<qsizetype> venda = porId.find(row.utf8(0));
                          if (!venda) return;
                          const quint32 forma = textos.texto(row, 1);
                          meus[std::size_t(*venda * partes / total)].push_back(
                              PagamentoLido{*venda, forma, textos.texto(row, 2)});
                      });
    };
    lerAoMesmoTempo(partes, lerParte);
    aoMesmoTempo(partes, [&](qsizetype cota) {
        const qsizetype primeira = inicioDaCota(cota);
        const qsizetype fim = inicioDaCota(cota + 1);
        // Each sale's payment when it has one alone (the part that read it and its place among
        // that part's of the share), or its place among the sales paid more than once.
        constexpr int kNenhum = -1;
        constexpr int kVarios = -2;
        struct DaVenda {
            int parte = kNenhum;
            qsizetype lugar = 0;
        };
        std::vector<DaVenda> daVenda(static_cast<std::size_t>(fim - primeira));
        qsizetype variasVezes = 0;
        for (int p = 0; p < partes; ++p) {
            const std::vector<PagamentoLido>& deles = lidos[std::size_t(p)][std::size_t(cota)];
            for (std::size_t j = 0; j < deles.size(); ++j) {
                DaVenda& d = daVenda[std::size_t(deles[j].venda - primeira)];
                if (d.parte == kNenhum) d = DaVenda{p, qsizetype(j)};
                else if (d.parte != kVarios) d = DaVenda{kVarios, variasVezes++};
            }
        }
        // The texts of the sales paid more than once, joined in the order written.
        std::vector<std::string> formas(static_cast<std::size_t>(variasVezes));
        std::vector<std::string> valores(static_cast<std::size_t>(variasVezes));
        for (int p = 0; p < partes && variasVezes > 0; ++p) {
            const TextosDosPagamentos& deles = textosLidos[std::size_t(p)];
            for (const PagamentoLido& lido : lidos[std::size_t(p)][std::size_t(cota)]) {
                const DaVenda& d = daVenda[std::size_t(lido.venda - primeira)];
                if (d.parte != kVarios) continue;
                std::string& forma = formas[std::size_t(d.lugar)];
                std::string& valor = valores[std::size_t(d.lugar)];
                if (!forma.empty()) {
                    forma += ',';
                    valor += ',';
                }
                const QByteArrayView f = deles.at(lido.forma);
                const QByteArrayView a = deles.at(lido.valor);
                forma.append(f.data(), std::size_t(f.size()));
                valor.append(a.data(), std::size_t(a.size()));
            }
        }
        TextosRepetidosDaLeitura textos;
        // The share's text of a part's text, by its place there: each part writes a repeated
        // number's text once, so a place stands for many payments.
        struct Feito {
            std::optional<quint32> lugar;
            QString texto;
        };
        constexpr std::size_t kFeitos = 1024;
        std::vector<std::array<Feito, kFeitos>> feitos(static_cast<std::size_t>(partes));
        const auto texto = [&](int p, quint32 lugar) {
            Feito& feito = feitos[std::size_t(p)][lugar % kFeitos];
            if (feito.lugar != lugar) feito = Feito{lugar, textos.comum(textosLidos[std::size_t(p)].at(lugar))};
            return feito.texto;
        };
        for (qsizetype i = primeira; i < fim; ++i) {
            const DaVenda& d = daVenda[std::size_t(i - primeira)];
            if (d.parte == kNenhum) continue;
            VendaSimpleDto& v = linhas[i];
            if (d.parte == kVarios) {
                if (formas[std::size_t(d.lugar)].empty()) continue;
                v.formaPagamento = textos.comum(formas[std::size_t(d.lugar)]);
                v.valoresPagamento = textos.comum(valores[std::size_t(d.lugar)]);
                continue;
            }
            const PagamentoLido& lido = lidos[std::size_t(d.parte)][std::size_t(cota)][std::size_t(d.lugar)];
            if (textosLidos[std::size_t(d.parte)].at(lido.forma).isEmpty()) continue;
            v.formaPagamento = texto(d.parte, lido.forma);
            v.valoresPagamento = texto(d.parte, lido.valor);
        }
    });
}

// The first table session of each listed sale, from one read of every session in the order
// written, each joined to its sale by the sale's id as the payments are: a sale's sessions come
// oldest first, so the first one met is the one the list shows. Read on read-only connections
// of their own, as the payments are, instead of a look-up per sale in the sessions' index on the
// sale's id, whose version-1 ids put a shop's consecutive sales far apart. The sessions' row
// numbers are cut into consecutive parts read at once, the first and last open: the first part
// gives each sale it meets its session as it reads, and each later one keeps the first session
// it met of each sale, given afterwards, part by part in order, to the sales no earlier part gave one.
void sessoesDeUmaVez(QList<VendaSimpleDto>& vendas, const std::vector<VendasDaFaixa>& faixas) {
    const int partes = PeriodRanges::defaultMaxRanges();
    const qint64 ultima = SQFLiteHelper()
                              .getDbLeitura()
                              ->rawQuery(QStringLiteral("SELECT max(rowid) AS ultima FROM venda_atendimento"))
                              .value(0)
                              .value(QStringLiteral("ultima"))
                              .toLongLong();
    struct SessaoLida {
        qsizetype venda;
        QString identificador, mesa, comanda;
    };
    std::vector<std::vector<SessaoLida>> guardadas(static_cast<std::size_t>(partes));
    std::vector<bool> vistas(static_cast<std::size_t>(vendas.size()));
    VendaSimpleDto* const linhas = vendas.data();
    lerAoMesmoTempo(partes, [&](qsizetype parte, DatabaseExecutor& db) {
        const auto [faixa, limites] = linhasDaParte(QStringLiteral("rowid"), parte, partes, ultima);
        // The first part's sales are marked in `vistas` as it gives them their sessions; each later
        // part marks the sales it met in its own.
        std::vector<bool> daParte(parte == 0 ? 0 : static_cast<std::size_t>(vendas.size()));
        std::vector<bool>& vistasAqui = parte == 0 ? vistas : daParte;
        std::vector<SessaoLida>& minhas = guardadas[std::size_t(parte)];
        VendasPorId porId(std::as_const(vendas), faixas);
        TextosRepetidosDaLeitura textos;
        db.forEachRow(QStringLiteral("SELECT id_venda, identificador, id_mesa_config, id_comanda_config "
                                     "FROM venda_atendimento%1 ORDER BY rowid")
                          .arg(onde(faixa)),
                      limites, [&](const SqlRowCursor& row) {
                          const std::optional<qsizetype> venda = porId.find(row.utf8(0));
                          if (!venda || vistasAqui[std::size_t(*venda)]) return;
                          vistasAqui[std::size_t(*venda)] = true;
                          if (parte > 0) {
                              minhas.push_back(SessaoLida{*venda, textos.coluna(row, 1), textos.coluna(row, 2),
                                                          textos.coluna(row, 3)});
                              return;
                          }
                          VendaSimpleDto& v = linhas[*venda];
                          v.setIdentificador(textos.coluna(row, 1));
                          v.setIdMesa(textos.coluna(row, 2));
                          v.setIdComanda(textos.coluna(row, 3));
                      });
    });
    for (std::vector<SessaoLida>& lidas : guardadas)
        for (SessaoLida& lida : lidas) {
            if (vistas[std::size_t(lida.venda)]) continue;
            vistas[std::size_t(lida.venda)] = true;
            VendaSimpleDto& v = linhas[lida.venda];
            v.setIdentificador(std::move(lida.identificador));
            v.setIdMesa(std::move(lida.mesa));
            v.setIdComanda(std::move(lida.comanda));
        }
}

// The most rows a range's read of the sales can give: the sales made in it, counted off the
// creation-time index alone.
qsizetype vendasFeitasNaFaixa(DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
    return db
        .rawQuery(QStringLiteral("SELECT count(*) AS vendas FROM venda%1")
                      .arg(onde(faixa.condition.isEmpty() ? QStringList() : QStringList{faixa.condition})),
                  faixa.arguments)
        .value(0)
        .value(QStringLiteral("vendas"))
        .toLongLong();
}

// The rows `aParte` reads on several connections, each as of the start of its own read: a commit
// among them (a payment replaced by another in a later part, a total changed beside its
// payments, a session added) would show a sale as it never was. A commit by any other
// connection moves a read connection's data version, and then the rows are what `junto` reads,
// each range as one.
QList<VendaSimpleDto> lidasSemCommitNoMeio(const std::function<QList<VendaSimpleDto>()>& aParte,
                                          const std::function<QList<VendaSimpleDto>()>& junto) {
    const std::shared_ptr<SqliteDatabase> vigia = SQFLiteHelper().getDbLeitura();
    const auto versao = [&] {
        return vigia->rawQuery(QStringLiteral("PRAGMA data_version")).value(0).value(QStringLiteral("data_version"));
    };
    const QVariant antes = versao();
    QList<VendaSimpleDto> lidas = aParte();
    if (versao() == antes) return lidas;
    return junto();
}

}  // namespace

QList<VendaSimpleDto> VendaRepositoryLocal::getVendasSimple(const QStringList& ids, const QDateTime& inicio,
                                                            const QDateTime& fim, const QString& idCliente,
                                                            std::optional<EnumVendaSituacao> situacaoVenda,
                                                            const QString& idDispositivo, const QString& idOperador,
                                                            const QString& identificador) const {
    QStringList condicoes;
    QVariantList args;
    if (!ids.isEmpty()) {
        condicoes << QStringLiteral("venda.id_venda IN (%1)").arg(QStringList(ids.size(), QStringLiteral("?")).join(", "));
        for (const QString& id : ids) args << id;
    }
    igual(condicoes, args, QStringLiteral("venda.id_cliente"), idCliente);
    igual(condicoes, args, QStringLiteral("venda.id_operador"), idOperador);
    igual(condicoes, args, QStringLiteral("venda.id_dispositivo"), idDispositivo);
    // The list shows finished sales; sales asked for by id are read whatever their state, so a
    // caller can tell an unfinished one.
    if (ids.isEmpty()) condicoes << QStringLiteral("venda.data_hora_finalizada IS NOT NULL");
    situacao(condicoes, args, situacaoVenda,
             QStringLiteral("nota_fiscal.numero IS NULL AND nota_fiscal_referenciada.numero IS NULL"));
    if (!identificador.isNull()) {
        condicoes << QStringLiteral("venda_atendimento.identificador LIKE ?");
        args << identificador + QLatin1Char('%');
    }
    // A sale's row shows its first table session. Joined through their id_venda index, its
    // sessions come in the order they were written, each bringing the sale's payments again, so
    // only the first session's rows give payments; a filter on the identifier must meet the first
    // session alone, so it is looked up by itself then.
    const QString primeiraSessao =
        identificador.isNull()
            ? QStringLiteral("venda_atendimento.id_venda = venda.id_venda")
            : primeiraSessaoDaVenda();
    // One row per session and payment that counts (a sale without one still comes once, its
    // payment columns NULL), a sale's rows together and its payments in the order they were
    // written: the sale's own row is read once for them all, instead of a summary sub-select run
    // for every sale. The creation-time index with its rowid hands the sales over in the order
    // they were made, so nothing is sorted, and each range's sales are turned round, newest
    // first, once read: read that way, a sale's row mostly follows the one read before it in the
    // table, which SQLite reaches by a step instead of a search from the root for every sale. The
    // sale's document and the newest one referencing it are one row each; a sale without a
    // document of its own looks for none referencing it. A long period is read in ranges at
    // once; a sale lies in the range of its creation time, so its rows stay together. A period
    // of most of the file's sales reads them without their payments and table sessions, and each
    // of those after them in one pass.
    const PeriodRanges faixas(QStringLiteral("venda.data_hora_criado"), inicio, fim);
    const std::optional<qint64> ultimoPagamento =
        ids.isEmpty() && idCliente.isNull() && identificador.isNull()
            ? pagamentosParaLerDeUmaVez(*database(), inicio, fim)
            : std::nullopt;
    bool pagamentosAParte = ultimoPagamento.has_value();
    // The sales without a document are told by the join, so their list keeps it.
    const bool documentosAParte = situacaoVenda != EnumVendaSituacao::desvinculada;
    std::vector<VendasDaFaixa> vendasDasFaixas(std::size_t(faixas.ranges().size()));
    std::vector<DocumentosDaFaixa> documentosDasFaixas(std::size_t(faixas.ranges().size()));
    const auto lerFaixa = [&](qsizetype indice, auto& vendas, DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
        const QString pagamentoColunas =
            pagamentosAParte ? QString() : QStringLiteral(", pagamento.forma_pagamento, pagamento.valor");
        const QString pagamentoJuncao =
            pagamentosAParte ? QString()
                             : QStringLiteral(" LEFT JOIN venda_forma_pagamento AS pagamento ON pagamento.id_venda = "
                                              "venda.id_venda AND ") +
                                   pagamentosQueContam();
        const QString pagamentoOrdem = pagamentosAParte ? QString() : QStringLiteral(", pagamento.rowid");
        // Read apart with the payments, the sessions' columns are left out, and read as NULL.
        const QString sessaoColunas =
            pagamentosAParte
                ? QString()
                : QStringLiteral("venda_atendimento.rowid AS atendimento_rowid, venda_atendimento.identificador, "
                                 "venda_atendimento.id_mesa_config AS id_mesa, venda_atendimento.id_comanda_config AS "
                                 "id_comanda, ");
        const QString sessaoJuncao =
            pagamentosAParte ? QString() : QStringLiteral("LEFT JOIN venda_atendimento ON ") + primeiraSessao + u' ';
        const QString sessaoOrdem = pagamentosAParte ? QString() : QStringLiteral(", venda_atendimento.rowid");
        // Read apart with the payments, the documents' columns are left out, and read as NULL,
        // and the sale's document id is read for their own pass.
        const bool semDocumentos = pagamentosAParte && documentosAParte;
        const QString documentoColunas =
            semDocumentos
                ? QStringLiteral("venda.id_nota_fiscal AS id_documento_da_venda")
                : QStringLiteral(
                      "nota_fiscal.serie AS nfce_serie, nota_fiscal.numero AS nfce_numero, nota_fiscal.modelo AS nfce_modelo, "
                      "nota_fiscal_referenciada.serie AS nfe_serie, nota_fiscal_referenciada.numero AS nfe_numero, "
                      "nota_fiscal_referenciada.modelo AS nfe_modelo");
        const QString documentoJuncao =
            semDocumentos
                ? QString()
                : QStringLiteral(
                      "LEFT JOIN nota_fiscal ON venda.id_nota_fiscal = nota_fiscal.id_nota_fiscal "
                      "LEFT JOIN nota_fiscal AS nota_fiscal_referenciada ON nota_fiscal_referenciada.id_nota_fiscal = "
                      "CASE WHEN venda.id_nota_fiscal IS NOT NULL THEN (SELECT r.id_nota_fiscal FROM nota_fiscal r "
                      "WHERE r.id_nota_fiscal_referenciada = venda.id_nota_fiscal ORDER BY r.data_hora_criado DESC, "
                      "r.rowid DESC LIMIT 1) END ");
        DocumentosDaFaixa documentos;
        QStringList todas = condicoes;
        QVariantList todosArgs = args;
        if (!faixa.condition.isEmpty()) {
            todas.prepend(faixa.condition);
            todosArgs = faixa.arguments + args;
        }
        std::optional<ColunasComuns> comuns;
        std::optional<ColunasListaVendas> c;
        qint64 vendaAtual = 0;
        std::optional<qint64> sessaoAtual;
        TextosRepetidosDaLeitura textos;
        // The sale's payment methods and amounts, joined as the statement gives them and made
        // texts once its rows have all been read.
        std::string formas;
        std::string valores;
        const auto pagamentosLidos = [&] {
            if (vendas.isEmpty() || formas.empty()) return;
            VendaSimpleDto& v = vendas.last();
            v.formaPagamento = textos.comum(formas);
            v.valoresPagamento = textos.comum(valores);
            formas.clear();
            valores.clear();
        };
        db.forEachRow(
            QStringLiteral(
                "SELECT venda.rowid AS venda_rowid, venda.id_venda, venda.codigo_venda, venda.codigo_dispositivo, "
                "venda.data_hora_criado, venda.data_hora_deletado, venda.data_hora_ultima_alteracao, "
                "venda.data_hora_finalizada, venda.cancelada_pelo_usuario, venda.valor_total_liquido, "
                "venda.valor_total_liquido_devolucoes, venda.valor_total, venda.cpf_cliente, venda.cnpj_cliente, "
                "venda.nome_cliente, venda.observacao, venda.tipo_venda, venda.delivery_status, venda.delivery_ifood_id, "
                "%6%8%3 FROM venda %9%2%4%1 "
                "ORDER BY venda.data_hora_criado, venda.rowid%7%5")
                .arg(onde(todas), sessaoJuncao, pagamentoColunas, pagamentoJuncao, pagamentoOrdem, sessaoColunas,
                     sessaoOrdem, documentoColunas, documentoJuncao),
            todosArgs, [&](const SqlRowCursor& row) {
                if (!c) {
                    comuns.emplace(row);
                    c.emplace(row);
                }
                const qint64 venda = row.integer(c->venda).value_or(0);
                const std::optional<qint64> sessao = row.integer(c->sessao);
                if (vendas.isEmpty() || venda != vendaAtual) {
                    pagamentosLidos();
                    vendaAtual = venda;
                    sessaoAtual = sessao;
                    VendaSimpleDto& v = vendas.emplaceBack();
                    linhaComum(row, *comuns, textos, v);
                    linhaDaLista(row, *c, textos, v);
                    if (semDocumentos) documentos.juntar(row.utf8(c->documento));
                } else if (sessao != sessaoAtual) {
                    return;
                }
                // Both columns are NOT NULL, so a NULL method is a sale without payments (or a
                // read that leaves them for later). The texts are SQLite's own for the stored
                // numbers, as its group_concat writes them.
                if (row.isNull(c->forma)) return;
                if (!formas.empty()) {
                    formas += ',';
                    valores += ',';
                }
                row.appendSqliteText(c->forma, formas);
                row.appendSqliteText(c->valor, valores);
            });
        pagamentosLidos();
        std::reverse(vendas.begin(), vendas.end());
        if (pagamentosAParte) vendasDasFaixas[std::size_t(indice)] = VendasDaFaixa(vendas);
        if (semDocumentos) {
            documentos.inverter();
            documentosDasFaixas[std::size_t(indice)] = std::move(documentos);
        }
    };
    if (!pagamentosAParte) return faixas.read<VendaSimpleDto>(vendasFeitasNaFaixa, lerFaixa);
    return lidasSemCommitNoMeio(
        [&] {
            QList<VendaSimpleDto> lidas = faixas.read<VendaSimpleDto>(vendasFeitasNaFaixa, lerFaixa);
            pagamentosDeUmaVez(lidas, vendasDasFaixas, *ultimoPagamento);
            sessoesDeUmaVez(lidas, vendasDasFaixas);
            if (documentosAParte) documentosDeUmaVez(lidas, documentosDasFaixas);
            return lidas;
        },
        [&] {
            pagamentosAParte = false;
            return faixas.read<VendaSimpleDto>(vendasFeitasNaFaixa, lerFaixa);
        });
}

QList<VendaSimpleDto> VendaRepositoryLocal::getVendasSimpleByIdList(const QStringList& ids) const {
    return getVendasSimple(ids, {}, {}, {}, std::nullopt, {}, {}, {});
}

QList<VendaSimpleDto> VendaRepositoryLocal::getRelatorioVendas(const VendaFiltrosDto& filtro) const {
    // The period is the ranges' own, so that a long one is read in ranges at once.
    VendaFiltrosDto semPeriodo = filtro;
    semPeriodo.dataHoraInicial = QDateTime();
    semPeriodo.dataHoraFinal = QDateTime();
    const VendaFiltrosWhereParametersDto where = semPeriodo.whereParams();
    const PeriodRanges faixas = filtro.periodoCriado();
    const auto juntas = [&] {
        return faixas.read<VendaSimpleDto>(vendasFeitasNaFaixa, [&](qsizetype, auto& vendas, DatabaseExecutor& db,
                                                                     const PeriodRanges::Range& faixa) {
            lerRelatorio(vendas, db, where, faixa, true);
        });
    };
    // A period of most of the file's sales reads their sessions after them in one pass, as the
    // list does.
    if (!pagamentosParaLerDeUmaVez(*database(), filtro.dataHoraInicial, filtro.dataHoraFinal)) return juntas();
    return lidasSemCommitNoMeio(
        [&] {
            std::vector<VendasDaFaixa> vendasDasFaixas(std::size_t(faixas.ranges().size()));
            QList<VendaSimpleDto> lidas =
                faixas.read<VendaSimpleDto>(vendasFeitasNaFaixa, [&](qsizetype i, auto& vendas, DatabaseExecutor& db,
                                                                     const PeriodRanges::Range& faixa) {
                    lerRelatorio(vendas, db, where, faixa, false);
                    vendasDasFaixas[std::size_t(i)] = VendasDaFaixa(vendas);
                });
            sessoesDeUmaVez(lidas, vendasDasFaixas);
            return lidas;
        },
        juntas);
}

QList<VendaSimpleDto> VendaRepositoryLocal::getRelatorioDevolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                                        const QString& idCliente,
                                                                        std::optional<EnumVendaSituacao> situacaoVenda) const {
    QStringList condicoes{QStringLiteral("venda.valor_total_liquido_devolucoes > 0")};
    QVariantList args;
    igual(condicoes, args, QStringLiteral("venda.id_cliente"), idCliente);
    situacao(condicoes, args, situacaoVenda, QString());
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    QList<VendaSimpleDto> vendas;
    lerLista<ColunasDevolucoes>(
        vendas, *database(),
        QStringLiteral("SELECT id_venda, codigo_venda, codigo_dispositivo, valor_total_liquido_devolucoes, "
                       "data_hora_criado, data_hora_finalizada, nome_cliente, cancelada_pelo_usuario FROM venda%1 "
                       "ORDER BY data_hora_criado DESC, codigo_venda DESC")
            .arg(onde(condicoes)),
        args, [](const SqlRowCursor& row, const ColunasDevolucoes& c, TextosRepetidosDaLeitura&, VendaSimpleDto& v) {
            v.valorTotalDevolucoes = row.real(c.devolucoes);
        });
    return vendas;
}

std::pair<int, double> VendaRepositoryLocal::getTotalVendasHoje() const {
    VendaFiltrosDto filtro = VendaFiltrosDto::novo();
    filtro.somenteValorPositivo = true;
    const VendaFiltrosWhereParametersDto where = filtro.whereParams();
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT COALESCE(SUM(venda.valor_total_liquido), 0.0) AS valor_total, COUNT(*) AS quantidade "
                       "FROM venda %1")
            .arg(where.where),
        where.parametros);
    if (rows.isEmpty()) return {0, 0.0};
    return {rows.first().value(QStringLiteral("quantidade")).toInt(), rows.first().value(QStringLiteral("valor_total")).toDouble()};
}

QList<VendaPorProdutoDto> VendaRepositoryLocal::getVendasPorProduto(const QDateTime& inicio, const QDateTime& fim,
                                                                    const QString& idGrupo, const QString& idSubgrupo,
                                                                    const QString& idCliente, bool custoDaVenda,
                                                                    const QString& idDispositivo,
                                                                    const QString& idOperador) const {
    using namespace ColumnValues;
    QStringList condicoes{QStringLiteral("venda.data_hora_deletado IS NULL"),
                          QStringLiteral("venda_item.data_hora_deletado IS NULL"),
                          QStringLiteral("venda_item.cancelado = 0")};
    QVariantList args;
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    igual(condicoes, args, QStringLiteral("produto.id_prod_grupo"), idGrupo);
    igual(condicoes, args, QStringLiteral("produto.id_prod_subgrupo"), idSubgrupo);
    igual(condicoes, args, QStringLiteral("venda.id_cliente"), idCliente);
    igual(condicoes, args, QStringLiteral("venda.id_operador"), idOperador);
    condicoes << QStringLiteral("venda.data_hora_finalizada IS NOT NULL");
    igual(condicoes, args, QStringLiteral("venda.id_dispositivo"), idDispositivo);
    // The cost frozen on the line when the sale was made, or the product's cost today.
    const QString custo = custoDaVenda
                              ? QStringLiteral("venda_item.preco_custo_unitario * (1 + IFNULL(venda_item.outros_custos_unitario, 0) / 100)")
                              : QStringLiteral("produto.preco_custo * (1 + IFNULL(produto.outros_custos, 0) / 100)");
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT produto.qtd_estoque, venda_item.id_produto, produto.descricao, venda_item.unidade, "
                       "venda_item.casas_decimais_unidade, SUM(venda_item.qtd) AS qtd_total, "
                       "SUM(venda_item.valor_total_operacao) AS valor_total_operacao, "
                       "IFNULL(SUM(venda_item.qtd * %1), 0) AS custo_total FROM venda "
                       "INNER JOIN venda_item ON venda_item.id_venda = venda.id_venda "
                       "INNER JOIN produto ON produto.id_produto = venda_item.id_produto%2 "
                       "GROUP BY produto.id_produto ORDER BY venda_item.descricao")
            .arg(custo, onde(condicoes)),
        args);
    QList<VendaPorProdutoDto> produtos;
    produtos.reserve(rows.size());
    for (const SqlRow& row : rows) {
        VendaPorProdutoDto p;
        p.descricao = text(row, QStringLiteral("descricao"));
        p.unidade = text(row, QStringLiteral("unidade"));
        p.casasDecimaisUnidade = inteiro(row, "casas_decimais_unidade").value_or(0);
        p.qtdVendida = real(row, QStringLiteral("qtd_total")).value_or(0);
        p.custoTotal = real(row, QStringLiteral("custo_total")).value_or(0);
        p.valorTotalOperacao = real(row, QStringLiteral("valor_total_operacao")).value_or(0);
        p.qtdEstoque = real(row, QStringLiteral("qtd_estoque")).value_or(0);
        produtos.append(p);
    }
    return produtos;
}

namespace {

// The strftime format of a grouping or range index: hour, day of month, weekday, month.
QString formatoEvolucao(int indice) {
    switch (indice) {
    case 0: return QStringLiteral("%H");
    case 1: return QStringLiteral("%d");
    case 2: return QStringLiteral("%w");
    default: return QStringLiteral("%m");
    }
}

}  // namespace

QList<EvolucaoVendaDto> VendaRepositoryLocal::getEvolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                                int indiceAgrupamento, int indiceFaixa,
                                                                std::optional<int> inicioFaixa,
                                                                std::optional<int> fimFaixa, const QString& idGrupo,
                                                                const QString& idSubgrupo,
                                                                const QString& idDispositivo,
                                                                const QString& idOperador) const {
    using namespace ColumnValues;
    QStringList condicoes{QStringLiteral("venda.data_hora_deletado IS NULL"),
                          QStringLiteral("venda.data_hora_finalizada IS NOT NULL")};
    QVariantList args;
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    if (inicioFaixa && fimFaixa) {
        const QString x = QStringLiteral("CAST(strftime('%1', venda.data_hora_criado) AS INTEGER)").arg(formatoEvolucao(indiceFaixa));
        // A range whose end comes before its start wraps round midnight, the month or the year.
        condicoes << (*fimFaixa < *inicioFaixa
                          ? QStringLiteral("(%1 >= CAST(? AS INTEGER) OR %1 <= CAST(? AS INTEGER))").arg(x)
                          : QStringLiteral("%1 BETWEEN CAST(? AS INTEGER) AND CAST(? AS INTEGER)").arg(x));
        args << *inicioFaixa << *fimFaixa;
    }
    igual(condicoes, args, QStringLiteral("produto.id_prod_grupo"), idGrupo);
    igual(condicoes, args, QStringLiteral("produto.id_prod_subgrupo"), idSubgrupo);
    igual(condicoes, args, QStringLiteral("venda.id_dispositivo"), idDispositivo);
    igual(condicoes, args, QStringLiteral("venda.id_operador"), idOperador);
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT strftime('%1', venda.data_hora_criado) AS agrupador, SUM(linhas.valor) AS "
                       "valor_total_agrupador FROM venda INNER JOIN ("
                       "SELECT id_venda, id_produto, IFNULL(valor_total_operacao, 0.0) AS valor FROM venda_item "
                       "WHERE data_hora_deletado IS NULL AND cancelado = 0 UNION ALL "
                       "SELECT id_venda, id_produto, -(IFNULL(preco_venda, 0.0) * IFNULL(quantidade, 0.0)) FROM "
                       "venda_item_devolvido WHERE data_hora_deletado IS NULL) AS linhas ON linhas.id_venda = "
                       "venda.id_venda LEFT JOIN produto ON produto.id_produto = linhas.id_produto%2 "
                       "GROUP BY agrupador ORDER BY CAST(agrupador AS INTEGER)")
            .arg(formatoEvolucao(indiceAgrupamento), onde(condicoes)),
        args);
    QList<EvolucaoVendaDto> pontos;
    pontos.reserve(rows.size());
    for (const SqlRow& row : rows) {
        EvolucaoVendaDto p;
        p.agrupador = row.value(QStringLiteral("agrupador")).toString().toInt();
        p.valor = real(row, QStringLiteral("valor_total_agrupador")).value_or(0);
        pontos.append(p);
    }
    return pontos;
}
