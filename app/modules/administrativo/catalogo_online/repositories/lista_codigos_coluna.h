#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

// The catalogue's list columns (delivery options, payment methods), which hold the members'
// codes as JSON text in the table's own form, "[2, 1, 4]".
namespace ListaCodigosColuna {

// The members of the codes the text holds, each looked up with `membro`, which fails on a code
// no member has; text that is no list gives none.
template <typename E, typename F>
QList<E> ler(const QString& texto, F membro) {
    QList<E> lista;
    const nlohmann::json json = nlohmann::json::parse(texto.toStdString(), nullptr, false);
    if (!json.is_array()) return lista;
    for (const nlohmann::json& codigo : json)
        if (codigo.is_number_integer()) lista.append(membro(codigo.get<int>()));
    return lista;
}

template <typename E, typename F>
QString texto(const QList<E>& membros, F codigo) {
    QStringList codigos;
    for (const E& membro : membros) codigos.append(QString::number(codigo(membro)));
    return QLatin1Char('[') + codigos.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace ListaCodigosColuna
