#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class NotaFiscalRepositoryLocal;

// What the home screen's alert panel counts: this device's fiscal documents issued in offline
// contingency, not archived and still waiting for SEFAZ; and how full the device's disk is.
// Lives as long as the home screen's module, so the panel keeps its last count and its open or
// closed state between visits, and a closed storage warning stays closed.
class DashboardAlertasController : public QObject {
    Q_OBJECT
public:
    // The share of the disk in use, in percent.
    using MedirArmazenamento = std::function<double()>;

    // Without `medirArmazenamento`, the disk of the application's working folder is measured.
    DashboardAlertasController(std::shared_ptr<NotaFiscalRepositoryLocal> notas, std::function<QString()> idDispositivoAtual,
                               MedirArmazenamento medirArmazenamento = {}, QObject* parent = nullptr);

    // None until the first read answers.
    std::optional<qint64> qtdNotasOffline() const { return qtdNotasOffline_; }
    // How many alerts have something to tell (0 hides the panel).
    int qtd() const { return qtdNotasOffline_.value_or(0) > 0 ? 1 : 0; }
    bool expandido() const { return expandido_; }
    void setExpandido(bool expandido);
    // None until the first read answers.
    std::optional<double> porcentagemArmazenamento() const { return porcentagemArmazenamento_; }
    // The storage warning is due and the operator has not closed it.
    bool exibirAvisoArmazenamento() const;
    void fecharAvisoArmazenamento();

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
    MedirArmazenamento medirArmazenamento_;
    std::optional<qint64> qtdNotasOffline_;
    std::optional<double> porcentagemArmazenamento_;
    bool expandido_ = true;
    bool avisoArmazenamentoFechado_ = false;
};
