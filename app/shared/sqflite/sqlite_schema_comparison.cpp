#include "app/shared/sqflite/sqlite_schema_comparison.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <algorithm>

#include "app/shared/sqflite/database_executor.h"

namespace sqlite_schema_comparison_impl {

bool caractereDePalavra(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.'; }

QStringList tokens(const QString& sql) {
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else if (c == u'\'') {
            // A string literal, with '' for a quote inside it, kept as written.
            qsizetype j = i + 1;
            while (j < n && !(sql[j] == u'\'' && (j + 1 >= n || sql[j + 1] != u'\''))) j += sql[j] == u'\'' ? 2 : 1;
            out << sql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == u'"' || c == u'`' || c == u'[') {
            const QChar fecho = c == u'[' ? QChar(u']') : c;
            QString nome;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (sql[j] == fecho) {
                    if (fecho != u']' && j + 1 < n && sql[j + 1] == fecho) {
                        nome += fecho;
                        ++j;
                        continue;
                    }
                    break;
                }
                nome += sql[j];
            }
            out << nome.toUpper();
            i = j + 1;
        } else if (caractereDePalavra(c)) {
            qsizetype j = i;
            while (j < n && caractereDePalavra(sql[j])) ++j;
            out << sql.mid(i, j - i).toUpper();
            i = j;
        } else {
            static const QStringList duplos = {"<=", ">=", "<>", "!=", "==", "||", "<<", ">>"};
            const QString par = sql.mid(i, 2);
            const bool duplo = duplos.contains(par);
            out << (duplo ? par : QString(c));
            i += duplo ? 2 : 1;
        }
    }
    // "IF NOT EXISTS" only says how the object was created.
    for (qsizetype k = 0; k + 2 < out.size(); ++k)
        if (out[k] == u"IF" && out[k + 1] == u"NOT" && out[k + 2] == u"EXISTS") out.remove(k, 3);
    return out;
}

// The parts of a list separated by commas outside parentheses.
QList<QStringList> partes(const QStringList& lista) {
    QList<QStringList> out{{}};
    int nivel = 0;
    for (const QString& t : lista) {
        if (t == u"(") ++nivel;
        if (t == u")") --nivel;
        if (t == u"," && nivel == 0) {
            out.append(QStringList());
            continue;
        }
        out.last() << t;
    }
    return out;
}

const QSet<QString>& palavrasDeRestricao() {
    static const QSet<QString> palavras = {"CONSTRAINT", "PRIMARY", "NOT",     "NULL",      "UNIQUE", "CHECK",
                                           "DEFAULT",    "COLLATE", "REFERENCES", "GENERATED", "AS"};
    return palavras;
}

// A column's or the table's constraints, one text each; a constraint's own name is dropped.
QStringList clausulas(const QStringList& lista) {
    QList<QStringList> out;
    int nivel = 0;
    for (qsizetype k = 0; k < lista.size(); ++k) {
        const QString& t = lista[k];
        const QString anterior = k > 0 ? lista[k - 1] : QString();
        const bool continua = (t == u"NULL" && (anterior == u"NOT" || anterior == u"DEFAULT")) ||
                              (t == u"AS" && anterior == u"ALWAYS") ||
                              (t == u"NOT" && (anterior == u"DEFAULT" || anterior == u"IS"));
        if (nivel == 0 && palavrasDeRestricao().contains(t) && !continua) out.append(QStringList());
        if (t == u"(") ++nivel;
        if (t == u")") --nivel;
        if (out.isEmpty()) out.append(QStringList());
        out.last() << t;
    }
    QStringList textos;
    for (QStringList c : out) {
        if (c.value(0) == u"CONSTRAINT") c = c.mid(2);
        if (!c.isEmpty()) textos << c.join(u' ');
    }
    return textos;
}

struct Coluna {
    QStringList clausulas;  // its constraints
    QString tipo;           // as declared, upper case (from the table's own description)
    QString padrao;         // what an insert leaving the column out stores, normalised
};

struct Tabela {
    QMap<QString, Coluna> colunas;       // by name
    QStringList restricoes;              // the table's own constraints
    QString opcoes;                      // after the column list (WITHOUT ROWID, STRICT)
};

Tabela lerTabela(const QString& sql) {
    const QStringList t = tokens(sql);
    Tabela tabela;
    const qsizetype abre = t.indexOf(QStringLiteral("("));
    if (abre < 0) return tabela;
    int nivel = 0;
    qsizetype fecha = abre;
    for (; fecha < t.size(); ++fecha) {
        if (t[fecha] == u"(") ++nivel;
        if (t[fecha] == u")" && --nivel == 0) break;
    }
    tabela.opcoes = t.mid(fecha + 1).join(u' ');
    static const QSet<QString> inicioDeRestricao = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
    for (const QStringList& parte : partes(t.mid(abre + 1, fecha - abre - 1))) {
        if (parte.isEmpty()) continue;
        if (inicioDeRestricao.contains(parte.first())) {
            tabela.restricoes << clausulas(parte);
            continue;
        }
        // The type is whatever comes before the first constraint.
        qsizetype k = 1;
        int profundidade = 0;
        for (; k < parte.size(); ++k) {
            if (profundidade == 0 && palavrasDeRestricao().contains(parte[k])) break;
            if (parte[k] == u"(") ++profundidade;
            if (parte[k] == u")") --profundidade;
        }
        tabela.colunas.insert(parte.first(), Coluna{clausulas(parte.mid(k)), {}, {}});
    }
    return tabela;
}

// The foreign key the upgrade gives a column named after its table's key ("id_x REFERENCES
// x (id_x)", updates cascading at most): it holds for every row the application writes.
bool chaveDaPropriaTabela(const QString& coluna, const QString& clausula) {
    static const QRegularExpression forma(QStringLiteral("^REFERENCES (\\w+) \\( (\\w+) \\)( ON UPDATE CASCADE)?$"));
    const QRegularExpressionMatch m = forma.match(clausula);
    return m.hasMatch() && m.captured(2) == coluna && coluna == QStringLiteral("ID_") + m.captured(1);
}

// An index read with its literals left out: a partial index may bound its rows by the moment
// its file was made.
QString indiceSemLiterais(const QString& sql) {
    QStringList t = tokens(sql);
    for (QString& token : t)
        if (token.startsWith(u'\'')) token = QStringLiteral("?");
    return t.join(u' ');
}

bool ehDefault(const QString& clausula) { return clausula.startsWith(QLatin1String("DEFAULT")); }

QStringList semDefault(const QStringList& clausulas) {
    QStringList out;
    for (const QString& c : clausulas)
        if (!ehDefault(c)) out << c;
    return out;
}

// Whether the text is one parenthesised expression, its first parenthesis closing at its end.
bool entreParenteses(const QString& texto) {
    if (!texto.startsWith(u'(') || !texto.endsWith(u')')) return false;
    int nivel = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'(') ++nivel;
        if (texto[i] == u')' && --nivel == 0) return i == texto.size() - 1;
    }
    return false;
}

// A DEFAULT as SQLite reports it (none: NULL), in one form per value: outer parentheses
// dropped, a double-quoted text as a single-quoted one, a number by its value (0.0 is 0).
QString valorPadrao(const QVariant& escrito) {
    if (escrito.isNull()) return QStringLiteral("NULL");
    QString valor = escrito.toString().trimmed();
    while (entreParenteses(valor)) valor = valor.mid(1, valor.size() - 2).trimmed();
    if (valor.size() >= 2 && valor.startsWith(u'"') && valor.endsWith(u'"')) {
        QString texto = valor.mid(1, valor.size() - 2);
        texto.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        texto.replace(QStringLiteral("'"), QStringLiteral("''"));
        return u'\'' + texto + u'\'';
    }
    if (valor.startsWith(u'\'')) return valor;
    bool numero = false;
    const double d = valor.toDouble(&numero);
    return numero ? QString::number(d, 'g', 17) : valor.toUpper();
}

// Each column's declared type and default, read from SQLite's own description of the table.
void lerTiposEPadroes(DatabaseExecutor& db, const QString& nome, Tabela& tabela) {
    for (const SqlRow& row :
         db.rawQuery(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?)"), {nome})) {
        const auto coluna = tabela.colunas.find(row.value(QStringLiteral("name")).toString().toUpper());
        if (coluna == tabela.colunas.end()) continue;
        coluna->tipo = row.value(QStringLiteral("type")).toString().toUpper();
        coluna->padrao = valorPadrao(row.value(QStringLiteral("dflt_value")));
    }
}

// How SQLite stores a value written into a column of that declared type: two spellings of one
// affinity (VARCHAR(60) and TEXT) keep every value alike, another affinity turns "007" into 7.
QString afinidade(const QString& tipo) {
    if (tipo.contains(QLatin1String("INT"))) return QStringLiteral("INTEGER");
    if (tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("CLOB")) || tipo.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    if (tipo.isEmpty() || tipo.contains(QLatin1String("BLOB"))) return QStringLiteral("BLOB");
    if (tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("FLOA")) || tipo.contains(QLatin1String("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// Whether `herdadas` lists that type or default for the column.
bool herdada(const QList<SqliteSchemaComparison::FormaHerdada>& herdadas, const QString& tabela, const QString& coluna,
             const QString& tipo, const QString& padrao) {
    return std::any_of(herdadas.cbegin(), herdadas.cend(), [&](const SqliteSchemaComparison::FormaHerdada& f) {
        return f.tabela.toUpper() == tabela && f.coluna.toUpper() == coluna &&
               ((!tipo.isNull() && !f.tipo.isEmpty() && f.tipo.toUpper() == tipo) ||
                (!padrao.isNull() && !f.padrao.isEmpty() && valorPadrao(f.padrao) == padrao));
    });
}

QStringList compararTabela(const QString& nome, const Tabela& arquivo, const Tabela& referencia,
                           const QList<SqliteSchemaComparison::FormaHerdada>& herdadas) {
    QStringList out;
    for (auto it = arquivo.colunas.cbegin(); it != arquivo.colunas.cend(); ++it) {
        const QStringList proprias = semDefault(it.value().clausulas);
        if (!referencia.colunas.contains(it.key())) {
            // A column of an older layout is harmless while every write may leave it out.
            const bool temDefault = proprias.size() != it.value().clausulas.size();
            for (const QString& c : proprias)
                if (c != u"NULL" && !(c == u"NOT NULL" && temDefault))
                    out << QStringLiteral("%1.%2: coluna a mais com \"%3\"").arg(nome, it.key(), c);
            continue;
        }
        const Coluna esperada = referencia.colunas.value(it.key());
        const QStringList esperadas = semDefault(esperada.clausulas);
        for (const QString& c : proprias)
            if (!esperadas.contains(c) && !chaveDaPropriaTabela(it.key(), c)) out << QStringLiteral("%1.%2: \"%3\" a mais").arg(nome, it.key(), c);
        // A column without a type (older files have some) stores every value as the
        // application binds it.
        const QString& tipo = it.value().tipo;
        const QString afinidadeDoArquivo = afinidade(tipo);
        if (afinidadeDoArquivo != afinidade(esperada.tipo) && afinidadeDoArquivo != u"BLOB" &&
            !herdada(herdadas, nome, it.key(), tipo, QString()))
            out << QStringLiteral("%1.%2: tipo \"%3\" em vez de \"%4\"").arg(nome, it.key(), tipo, esperada.tipo);
        // A column a new file holds NOT NULL without a default is named by every insert the
        // application makes, so the file's default never fills it.
        const bool obrigatoriaSemPadrao = esperadas.contains(QStringLiteral("NOT NULL")) && esperada.padrao == u"NULL";
        const QString& padrao = it.value().padrao;
        if (padrao != esperada.padrao && !obrigatoriaSemPadrao && !herdada(herdadas, nome, it.key(), QString(), padrao))
            out << QStringLiteral("%1.%2: DEFAULT %3 em vez de %4").arg(nome, it.key(), padrao, esperada.padrao);
    }
    for (auto it = referencia.colunas.cbegin(); it != referencia.colunas.cend(); ++it)
        if (!arquivo.colunas.contains(it.key())) out << QStringLiteral("%1.%2: coluna ausente").arg(nome, it.key());
    for (const QString& r : arquivo.restricoes)
        if (!referencia.restricoes.contains(r)) out << QStringLiteral("%1: restrição \"%2\" a mais").arg(nome, r);
    if (arquivo.opcoes != referencia.opcoes)
        out << QStringLiteral("%1: opções \"%2\" em vez de \"%3\"").arg(nome, arquivo.opcoes, referencia.opcoes);
    return out;
}

// type → name → SQL of every object but SQLite's own.
QMap<QString, QMap<QString, QString>> objetos(DatabaseExecutor& db) {
    QMap<QString, QMap<QString, QString>> out;
    for (const SqlRow& row : db.rawQuery(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                                        "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        out[row.value(QStringLiteral("type")).toString()].insert(row.value(QStringLiteral("name")).toString().toUpper(),
                                                                 row.value(QStringLiteral("sql")).toString());
    return out;
}

}  // namespace sqlite_schema_comparison_impl

QString SqliteSchemaComparison::normalizar(const QString& sql) {
    return sqlite_schema_comparison_impl::tokens(sql).join(u' ');
}

QStringList SqliteSchemaComparison::diferencas(DatabaseExecutor& arquivo, DatabaseExecutor& referencia,
                                               const QList<FormaHerdada>& herdadas) {
    using namespace sqlite_schema_comparison_impl;
    const auto deArquivo = objetos(arquivo);
    const auto daReferencia = objetos(referencia);
    QStringList out;
    const QMap<QString, QString> tabelas = deArquivo.value(QStringLiteral("table"));
    const QMap<QString, QString> tabelasReferencia = daReferencia.value(QStringLiteral("table"));
    for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it) {
        if (!tabelasReferencia.contains(it.key())) {
            out << QStringLiteral("tabela %1 a mais").arg(it.key());
            continue;
        }
        Tabela daTabela = lerTabela(it.value());
        Tabela esperada = lerTabela(tabelasReferencia.value(it.key()));
        lerTiposEPadroes(arquivo, it.key(), daTabela);
        lerTiposEPadroes(referencia, it.key(), esperada);
        out << compararTabela(it.key(), daTabela, esperada, herdadas);
    }
    for (auto it = tabelasReferencia.cbegin(); it != tabelasReferencia.cend(); ++it)
        if (!tabelas.contains(it.key())) out << QStringLiteral("tabela %1 ausente").arg(it.key());
    const QMap<QString, QString> indices = deArquivo.value(QStringLiteral("index"));
    const QMap<QString, QString> indicesReferencia = daReferencia.value(QStringLiteral("index"));
    for (auto it = indices.cbegin(); it != indices.cend(); ++it)
        if (!indicesReferencia.contains(it.key()) ||
            indiceSemLiterais(it.value()) != indiceSemLiterais(indicesReferencia.value(it.key())))
            out << QStringLiteral("índice %1: \"%2\"").arg(it.key(), normalizar(it.value()));
    for (auto it = indicesReferencia.cbegin(); it != indicesReferencia.cend(); ++it)
        if (!indices.contains(it.key())) out << QStringLiteral("índice %1 ausente").arg(it.key());
    return out;
}
