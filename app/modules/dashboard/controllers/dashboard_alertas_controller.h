#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class IDashboardService;

// What the home screen's alert panel counts: products below their minimum stock, this device's
// fiscal documents issued in offline contingency still waiting for SEFAZ, and, while NFC-e is
// on, products whose NCM is not in the NCM table. Lives as long as the home screen's module, so
// the panel keeps its last counts and its open or closed state between visits.
class DashboardAlertasController : public QObject {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<IDashboardService> service;
        std::function<QString()> idDispositivoAtual;
        // Whether the application's fiscal settings exist with NFC-e on; read on the interface's
        // thread as each load starts.
        std::function<bool()> nfceHabilitada;
    };
    explicit DashboardAlertasController(Dependencias d, QObject* parent = nullptr);

    // None until the first read answers.
    std::optional<qint64> qtdEstoqueMinimo() const { return qtdEstoqueMinimo_; }
    std::optional<qint64> qtdNotasOffline() const { return qtdNotasOffline_; }
    std::optional<qint64> qtdProdutosNcmInvalido() const { return qtdProdutosNcmInvalido_; }
    // How many alerts have something to tell, 0 to 3 (0 hides the panel).
    int qtd() const;
    bool expandido() const { return expandido_; }
    void setExpandido(bool expandido);

    // Reads the counts again off the interface's thread, each on its own: a failed read keeps
    // its last count, and the first failure is passed on once all have ended.
    QCoro::Task<> load();

    // "1 Nota", "2 Notas"; from 1000 on "999+".
    static QString descricaoQuantidade(qint64 quantidade, const QString& singular, const QString& plural);

signals:
    void changed();

private:
    Dependencias d_;
    std::optional<qint64> qtdEstoqueMinimo_;
    std::optional<qint64> qtdNotasOffline_;
    std::optional<qint64> qtdProdutosNcmInvalido_;
    bool expandido_ = true;
};
