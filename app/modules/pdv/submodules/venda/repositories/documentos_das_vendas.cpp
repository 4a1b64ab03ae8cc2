#include "app/modules/pdv/submodules/venda/repositories/documentos_das_vendas.h"

#include <QHash>
#include <QUtf8StringView>
#include <algorithm>
#include <optional>

#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/pdv/submodules/venda/repositories/lugares_por_hash.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/leituras_simultaneas.h"
#include "app/shared/sqflite/period_ranges.h"
#include "app/shared/sqflite/sql_row_cursor.h"

void DocumentosDaFaixa::juntar(QByteArrayView id) {
    if (id.isNull()) {
        ids_.emplace_back(0, -1);
        return;
    }
    ids_.emplace_back(bytes_.size(), id.size());
    bytes_.append(id.data(), std::size_t(id.size()));
}

void DocumentosDaFaixa::inverter() { std::reverse(ids_.begin(), ids_.end()); }

QByteArrayView DocumentosDaFaixa::at(qsizetype venda) const {
    const auto [inicio, tamanho] = ids_[std::size_t(venda)];
    if (tamanho < 0) return {};
    return QByteArrayView(bytes_.data() + inicio, tamanho);
}

namespace {

// A document as the list shows it beside a sale.
struct DocumentoDaLista {
    int serie = 0;
    int numero = 0;
    std::optional<EnumModelo> modelo;
};

// The documents one part of the read met, by id: each id's bytes, kept together, and its
// document, found through a table of places built once the part is read.
class DocumentosLidos {
public:
    void juntar(QByteArrayView id, const DocumentoDaLista& documento) {
        lidos_.push_back(Lido{bytes_.size(), id.size(), documento});
        bytes_.append(id.data(), std::size_t(id.size()));
    }
    void indexar() {
        std::size_t lugares = 2;
        while (lugares < lidos_.size() * 2) lugares *= 2;
        lugares_.esvaziar(lugares);
        for (std::size_t i = 0; i < lidos_.size(); ++i) lugares_.por(hash(id(lidos_[i])), qint32(i));
    }
    const DocumentoDaLista* find(QByteArrayView procurado) const {
        const std::optional<qint32> achado =
            lugares_.achar(hash(procurado), [&](qint32 i) { return id(lidos_[std::size_t(i)]) == procurado; });
        return achado ? &lidos_[std::size_t(*achado)].documento : nullptr;
    }

private:
    struct Lido {
        std::size_t inicio;
        qsizetype tamanho;
        DocumentoDaLista documento;
    };
    static std::size_t hash(QByteArrayView id) { return qHash(id, QHashSeed::globalSeed()); }
    QByteArrayView id(const Lido& lido) const { return QByteArrayView(bytes_.data() + lido.inicio, lido.tamanho); }

    std::string bytes_;
    std::vector<Lido> lidos_;
    LugaresPorHash lugares_;
};

// The document of the row's columns from `serie` on: series, number and model, as the list's
// join reads them.
DocumentoDaLista documento(const SqlRowCursor& row, int serie) {
    DocumentoDaLista d;
    d.serie = int(row.integer(serie).value_or(0));
    d.numero = int(row.integer(serie + 1).value_or(0));
    const QByteArrayView modelo = row.utf8(serie + 2);
    d.modelo = EnumModeloHelper::getByModelo(QUtf8StringView(modelo.data(), modelo.size()));
    return d;
}

// The ids from which each part of the documents' read starts, after the first (which starts
// from none): the hexadecimal digits cut into as many equal stretches (up to 16 parts). The devices' ids are
// version-1 UUIDs, whose first digits turn with the clock, so the parts come about the same
// size; an id of any other form still falls in one of them, the first and last being open.
std::vector<char> inicios(int partes) {
    static constexpr char kDigitos[] = "0123456789abcdef";
    std::vector<char> cortes;
    for (int p = 1; p < partes; ++p) cortes.push_back(kDigitos[16 * p / partes]);
    return cortes;
}

// The part whose stretch of ids holds the id, compared as SQLite compares texts (byte by byte):
// an id is at least a one-letter cut when its first byte is at least the cut's.
std::size_t parteDoId(QByteArrayView id, const std::vector<char>& cortes) {
    std::size_t parte = 0;
    while (parte < cortes.size() && !id.isEmpty() && uchar(id.front()) >= uchar(cortes[parte])) ++parte;
    return parte;
}

}  // namespace

void documentosDeUmaVez(QList<VendaSimpleDto>& vendas, const std::vector<DocumentosDaFaixa>& faixas) {
    const int partes = PeriodRanges::defaultMaxRanges();
    const std::vector<char> cortes = inicios(partes);
    // Each part's own documents, and, last, the documents referencing another, each referenced
    // one's newest alone: the list's join takes the newest by creation time, and of those
    // created at the same moment the one written last, as the index on both hands them over.
    std::vector<DocumentosLidos> lidos(std::size_t(partes) + 1);
    lerAoMesmoTempo(partes + 1, [&](qsizetype parte, DatabaseExecutor& db) {
        DocumentosLidos& meus = lidos[std::size_t(parte)];
        if (parte == partes) {
            QByteArray anterior;
            bool primeiro = true;
            db.forEachRow(QStringLiteral("SELECT id_nota_fiscal_referenciada, serie, numero, modelo FROM nota_fiscal "
                                         "WHERE id_nota_fiscal_referenciada IS NOT NULL ORDER BY "
                                         "id_nota_fiscal_referenciada DESC, data_hora_criado DESC, rowid DESC"),
                          {}, [&](const SqlRowCursor& row) {
                              const QByteArrayView referenciada = row.utf8(0);
                              if (!primeiro && referenciada == anterior) return;
                              primeiro = false;
                              anterior = referenciada.toByteArray();
                              meus.juntar(referenciada, documento(row, 1));
                          });
        } else {
            QStringList condicoes;
            QVariantList limites;
            if (parte > 0) {
                condicoes << QStringLiteral("id_nota_fiscal >= ?");
                limites << QString(QLatin1Char(cortes[std::size_t(parte) - 1]));
            }
            if (parte + 1 < partes) {
                condicoes << QStringLiteral("id_nota_fiscal < ?");
                limites << QString(QLatin1Char(cortes[std::size_t(parte)]));
            }
            db.forEachRow(QStringLiteral("SELECT id_nota_fiscal, serie, numero, modelo FROM nota_fiscal") +
                              (condicoes.isEmpty() ? QString()
                                                   : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "))),
                          limites, [&](const SqlRowCursor& row) { meus.juntar(row.utf8(0), documento(row, 1)); });
        }
        meus.indexar();
    });
    std::vector<qsizetype> inicioDaFaixa;
    qsizetype antes = 0;
    for (const DocumentosDaFaixa& faixa : faixas) {
        inicioDaFaixa.push_back(antes);
        antes += faixa.size();
    }
    // The sales are cut into as many shares as parts, each given its documents on a core of its
    // own, through the rows' own storage (a non-const call on the list from several threads at
    // once, each of which may detach it, is not one Qt allows).
    VendaSimpleDto* const linhas = vendas.data();
    const qsizetype total = vendas.size();
    const DocumentosLidos& referenciando = lidos.back();
    aoMesmoTempo(partes, [&](qsizetype cota) {
        const qsizetype primeira = cota * total / partes;
        const qsizetype fim = (cota + 1) * total / partes;
        for (std::size_t f = 0; f < faixas.size(); ++f) {
            const qsizetype de = std::max(primeira, inicioDaFaixa[f]);
            const qsizetype ate = std::min(fim, inicioDaFaixa[f] + faixas[f].size());
            for (qsizetype i = de; i < ate; ++i) {
                const QByteArrayView id = faixas[f].at(i - inicioDaFaixa[f]);
                if (id.isNull()) continue;
                VendaSimpleDto& v = linhas[i];
                if (const DocumentoDaLista* d = lidos[parteDoId(id, cortes)].find(id)) {
                    v.notaFiscalSerie = d->serie;
                    v.notaFiscalNumero = d->numero;
                    v.notaFiscalModelo = d->modelo;
                }
                if (const DocumentoDaLista* d = referenciando.find(id)) {
                    v.notaFiscalSubstitutaSerie = d->serie;
                    v.notaFiscalSubstitutaNumero = d->numero;
                    v.notaFiscalSubstitutaModelo = d->modelo;
                }
            }
        }
    });
}
