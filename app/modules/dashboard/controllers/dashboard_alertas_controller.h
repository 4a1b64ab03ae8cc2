#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class NotaFiscalRepositoryLocal;

// What the home screen's alert panel counts: this device's fiscal documents issued in offline
// contingency, not archived and still waiting for SEFAZ. Lives as long as the home screen's
// module, so the panel keeps its last count and its open or closed state between visits.
class DashboardAlertasController : public QObject {
    Q_OBJECT
public:
    DashboardAlertasController(std::shared_ptr<NotaFiscalRepositoryLocal> notas, std::function<QString()> idDispositivoAtual,
                               QObject* parent = nullptr);

    // None until the first read answers.
    std::optional<qint64> qtdNotasOffline() const { return qtdNotasOffline_; }
    // How many alerts have something to tell (0 hides the panel).
    int qtd() const { return qtdNotasOffline_.value_or(0) > 0 ? 1 : 0; }
    bool expandido() const { return expandido_; }
    void setExpandido(bool expandido);

    // Reads the count again off the interface's thread; a failed read keeps the last count and
    // is passed on.
    QCoro::Task<> load();

    // "1 Nota", "2 Notas"; from 1000 on "999+".
    static QString descricaoQuantidade(qint64 quantidade, const QString& singular, const QString& plural);

signals:
    void changed();

private:
    std::shared_ptr<NotaFiscalRepositoryLocal> notas_;
    std::function<QString()> idDispositivoAtual_;
    std::optional<qint64> qtdNotasOffline_;
    bool expandido_ = true;
};
