#include "app/modules/pdv/submodules/venda/repositories/documentos_das_vendas.h"

#include <QHash>
#include <QUtf8StringView>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <type_traits>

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

// The documents one part of the read met, by id, each a record of its own in one stretch of
// memory (its series, number and model, then its id's bytes), found through a table of places
// built once the part is read. A year's look-ups reach far past the processor's caches: with
// the document beside its id, each waits on the memory for its place and its record alone.
class DocumentosLidos {
public:
    void juntar(QByteArrayView id, const DocumentoDaLista& documento) {
        const Cabecalho cabecalho{documento, quint32(id.size())};
        lidos_.push_back(qint32(bytes_.size() / kAlinhamento));
        bytes_.append(reinterpret_cast<const char*>(&cabecalho), sizeof cabecalho);
        bytes_.append(id.data(), std::size_t(id.size()));
        bytes_.resize(alinhado(bytes_.size()));
    }
    // Room for about that many documents, so that a long read does not copy what it has read
    // each time its memory grows.
    void reservar(std::size_t documentos) {
        // A device's id is a UUID of 36 letters.
        bytes_.reserve(documentos * alinhado(sizeof(Cabecalho) + 36));
        lidos_.reserve(documentos);
    }
    void indexar() {
        std::size_t lugares = 2;
        while (lugares < lidos_.size() * 2) lugares *= 2;
        lugares_.esvaziar(lugares);
        for (const qint32 lido : lidos_) lugares_.por(hash(id(lido)), lido);
        lidos_ = {};
    }
    static std::size_t hash(QByteArrayView id) { return qHash(id, QHashSeed::globalSeed()); }
    // Starts fetching the place a look-up of that hash begins at, ahead of the look-up.
    void preparar(std::size_t h) const { lugares_.preparar(h); }
    std::optional<DocumentoDaLista> find(QByteArrayView procurado, std::size_t h) const {
        const std::optional<qint32> achado = lugares_.achar(h, [&](qint32 lido) { return id(lido) == procurado; });
        if (!achado) return std::nullopt;
        return cabecalho(*achado).documento;
    }

private:
    struct Cabecalho {
        DocumentoDaLista documento;
        quint32 tamanho;
    };
    static_assert(std::is_trivially_copyable_v<Cabecalho>);
    // Records start at multiples of this, so that a place's 32 bits reach 16 GB of them.
    static constexpr std::size_t kAlinhamento = 8;
    static constexpr std::size_t alinhado(std::size_t bytes) {
        return (bytes + kAlinhamento - 1) / kAlinhamento * kAlinhamento;
    }

    Cabecalho cabecalho(qint32 lido) const {
        Cabecalho c;
        std::memcpy(&c, bytes_.data() + std::size_t(lido) * kAlinhamento, sizeof c);
        return c;
    }
    QByteArrayView id(qint32 lido) const {
        return QByteArrayView(bytes_.data() + std::size_t(lido) * kAlinhamento + sizeof(Cabecalho),
                              qsizetype(cabecalho(lido).tamanho));
    }

    std::string bytes_;
    // Each record's place in `bytes_`, in kAlinhamento's, until the table of places is built.
    std::vector<qint32> lidos_;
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
        // The parts' stretches of ids are of about the same size (see `inicios`), and most
        // listed sales have a document of their own.
        if (parte < partes) meus.reservar(std::size_t(vendas.size() / partes + vendas.size() / 16));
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
            // Each sale's look-up starts fetching its place a few sales ahead, so that the
            // memory's waits of consecutive sales overlap instead of following one another.
            constexpr qsizetype kAdiante = 8;
            std::array<std::size_t, kAdiante> hashes{};
            const auto preparar = [&](qsizetype i) {
                const QByteArrayView id = faixas[f].at(i - inicioDaFaixa[f]);
                if (id.isNull()) return;
                const std::size_t h = DocumentosLidos::hash(id);
                hashes[std::size_t(i % kAdiante)] = h;
                lidos[parteDoId(id, cortes)].preparar(h);
                referenciando.preparar(h);
            };
            for (qsizetype i = de; i < std::min(ate, de + kAdiante); ++i) preparar(i);
            for (qsizetype i = de; i < ate; ++i) {
                const QByteArrayView id = faixas[f].at(i - inicioDaFaixa[f]);
                const std::size_t h = hashes[std::size_t(i % kAdiante)];
                if (i + kAdiante < ate) preparar(i + kAdiante);
                if (id.isNull()) continue;
                VendaSimpleDto& v = linhas[i];
                if (const std::optional<DocumentoDaLista> d = lidos[parteDoId(id, cortes)].find(id, h)) {
                    v.notaFiscalSerie = d->serie;
                    v.notaFiscalNumero = d->numero;
                    v.notaFiscalModelo = d->modelo;
                }
                if (const std::optional<DocumentoDaLista> d = referenciando.find(id, h)) {
                    v.notaFiscalSubstitutaSerie = d->serie;
                    v.notaFiscalSubstitutaNumero = d->numero;
                    v.notaFiscalSubstitutaModelo = d->modelo;
                }
            }
        }
    });
}
