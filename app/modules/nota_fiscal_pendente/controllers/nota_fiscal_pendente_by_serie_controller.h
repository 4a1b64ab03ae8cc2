#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/router/route_result.h"

// This device's offline documents still waiting, not archived, counted per model and series;
// a series opens the pending list filtered on it, ready to be transmitted.
class NotaFiscalPendenteBySerieController : public QObject {
    Q_OBJECT
public:
    // Opens the pending list with its route arguments and resumes when it has closed.
    using AbrirLista = std::function<RouteResult(const QVariantMap& argumentos)>;

    NotaFiscalPendenteBySerieController(std::shared_ptr<NotaFiscalRepositoryLocal> repository,
                                        std::function<QString()> idDispositivoAtual, AbrirLista abrirLista,
                                        QObject* parent = nullptr);

    bool isLoading() const { return isLoading_; }
    const QString& loadingMessage() const { return loadingMessage_; }
    const QList<NotaFiscalSerieDto>& notaFiscalSeries() const { return notaFiscalSeries_; }
    bool nenhumRegistroEncontrado() const { return notaFiscalSeries_.isEmpty(); }

    QCoro::Task<QList<NotaFiscalSerieDto>> carregarSeries();
    QCoro::Task<> tratarSerie(qint64 serie);

    // "1 nota fiscal pendente", "2 notas fiscais pendentes".
    static QString descricaoQuantidade(qint64 quantidade);

signals:
    void changed();

private:
    std::shared_ptr<NotaFiscalRepositoryLocal> repository_;
    std::function<QString()> idDispositivoAtual_;
    AbrirLista abrirLista_;
    bool isLoading_ = false;
    QString loadingMessage_;
    QList<NotaFiscalSerieDto> notaFiscalSeries_;
};
