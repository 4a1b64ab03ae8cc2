/*
 * Resolves the column names of a full-load row to positions once, then builds small rows by
 * reading later cursor rows at those positions. The constructor sorts the columns into those a
 * joined source names and the remainder, which goes to the sale. de() shares the finished layout
 * within a thread, and the row builders only read it.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_full_load_colunas.h"

#include <QSet>

#include "app/modules/pdv/submodules/venda/repositories/venda_full_load.h"
#include "app/shared/sqflite/sql_row_cursor.h"

VendaFullLoadColunas::VendaFullLoadColunas(const SqlRowCursor& row) {
    // The last column of a name holds, as a rawQuery row keeps it.
    for (int i = 0; i < row.columnCount(); ++i) posicoes_.insert(row.name(i), i);
    QSet<QString> deFontes;
    for (const VendaFullLoad::Fonte& f : VendaFullLoad::fontes()) {
        Colunas& colunas = porFonte_[f.nome];
        Colunas& proprias = proprias_[f.nome];
        for (const AliasedColumn& c : f.colunas) {
            deFontes.insert(c.alias);
            const auto p = posicoes_.constFind(c.alias);
            if (p == posicoes_.constEnd()) continue;
            // Both lists hold the same position: the alias keys the rows that get built, the
            // table's own name serves the two-argument posicao().
            colunas.emplace_back(c.alias, *p);
            proprias.emplace_back(c.column, *p);
        }
    }
    // Hash order is arbitrary, which does no harm because copiar() inserts by name.
    for (auto p = posicoes_.cbegin(); p != posicoes_.cend(); ++p)
        if (!deFontes.contains(p.key())) venda_.emplace_back(p.key(), p.value());
}

std::shared_ptr<const VendaFullLoadColunas> VendaFullLoadColunas::de(const SqlRowCursor& row) {
    thread_local QHash<QStringList, std::shared_ptr<const VendaFullLoadColunas>> feitas;
    // The key is the whole ordered name list, so the same columns in another order get a layout of
    // their own.
    if (const auto feita = feitas.constFind(row.names()); feita != feitas.constEnd()) return *feita;
    // Bounded: the names change only with the schema.
    if (feitas.size() >= 8) feitas.clear();
    // A ninth distinct list finds the cache just emptied; layouts already handed out live on
    // through their shared pointers.
    return *feitas.insert(row.names(), std::make_shared<const VendaFullLoadColunas>(row));
}

void VendaFullLoadColunas::copiar(const SqlRowCursor& row, const Colunas& colunas, SqlRow& destino) {
    for (const auto& [nome, posicao] : colunas) destino.insert(nome, row.value(posicao));
}

SqlRow VendaFullLoadColunas::venda(const SqlRowCursor& row) const {
    SqlRow linha;
    copiar(row, venda_, linha);
    return linha;
}

SqlRow VendaFullLoadColunas::fontes(const SqlRowCursor& row, std::initializer_list<const char*> nomes,
                                    std::initializer_list<const char*> extras) const {
    SqlRow linha;
    for (const char* nome : nomes) {
        const auto fonte = porFonte_.constFind(QString::fromLatin1(nome));
        // A name unknown to VendaFullLoad::fontes() adds nothing; a known one whose columns are
        // absent from the row has an empty list.
        if (fonte != porFonte_.constEnd()) copiar(row, *fonte, linha);
    }
    for (const char* extra : extras) linha.insert(QLatin1String(extra), row.value(posicao(extra)));
    return linha;
}

int VendaFullLoadColunas::posicao(const char* nome) const { return posicoes_.value(QLatin1String(nome), -1); }

int VendaFullLoadColunas::posicao(const char* nome, const QString& coluna) const {
    const auto fonte = proprias_.constFind(QString::fromLatin1(nome));
    if (fonte == proprias_.constEnd()) return -1;
    for (const auto& [propria, posicao] : *fonte)
        if (propria == coluna) return posicao;
    return -1;
}
