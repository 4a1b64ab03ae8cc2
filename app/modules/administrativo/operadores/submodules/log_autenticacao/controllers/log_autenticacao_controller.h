#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/services/log_autenticacao_service.h"

// The authorisation log as its page lists it: the requests of the last load, newest first,
// and those the search text keeps. Every word of the search (split at single blanks, accents
// and capitals ignored) must be found in one of the row's six texts: the kind's description,
// the details, both operators' names, the device's name and the creation time as shown.
class LogAutenticacaoController : public QObject {
    Q_OBJECT
public:
    explicit LogAutenticacaoController(std::shared_ptr<ILogAutenticacaoService> service);

    // Reads the requests of the filter (with this controller's choice of refused requests);
    // a failure keeps the rows of the last load.
    void load(FiltroRegistrosAutenticacao filtro);

    const QList<RegistroAutenticacaoDto>& logs() const { return logs_; }
    // The rows shown, in the order of `logs`; the page reads them one by one.
    QList<RegistroAutenticacaoDto> logsDisplay() const;
    qsizetype quantidadeExibida() const { return exibidos_.size(); }
    const RegistroAutenticacaoDto& exibido(qsizetype linha) const { return logs_[exibidos_[linha]]; }
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    bool mostrarTentativasNegadas() const { return mostrarTentativasNegadas_; }
    void setMostrarTentativasNegadas(bool mostrar);

    // The six texts of a row as the search reads them, joined by line breaks.
    static QString chaveDeBusca(const RegistroAutenticacaoDto& registro);

signals:
    void logsDisplayChanged();
    void mostrarTentativasNegadasChanged(bool mostrar);

private:
    void filtrar(bool aPartirDoAnterior);

    std::shared_ptr<ILogAutenticacaoService> service_;
    QList<RegistroAutenticacaoDto> logs_;
    // The search texts of `logs_`, made once per load.
    QStringList chaves_;
    // Positions in `logs_` of the rows shown.
    QList<qsizetype> exibidos_;
    QString search_;
    QStringList palavras_;
    bool mostrarTentativasNegadas_ = false;
};
