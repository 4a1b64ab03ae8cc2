#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// "Adicionar subgrupo": asks for a subgroup's name, to add one or to rename one
// (`descricaoInicial`). "ADICIONAR" (or Enter in the field) checks the name: empty gives
// "Campo obrigatório", `validar` may object with its own message, shown under the field,
// which is checked again on every change from then on. An accepted name goes to
// `onAdicionar`, whose failure is shown in the error dialog and keeps the dialog open; a
// second "ADICIONAR" meanwhile is ignored. The name as typed; none after "CANCELAR".
class AdicionarSubgrupoDialog {
public:
    using OnAdicionar = std::function<QCoro::Task<>(QString)>;

    static QCoro::Task<std::optional<QString>> show(QWidget* context, std::function<QString(const QString&)> validar,
                                                    QString descricaoInicial = QString(), OnAdicionar onAdicionar = {});

    // The duplicate rule of a group's subgroups: the name, trimmed and in upper case, equals
    // one of `existentes` in the same form and is not the subgroup's own `descricaoInicial`.
    static QString validarDuplicado(const QString& descricao, const QStringList& existentes,
                                    const QString& descricaoInicial = QString());
};
