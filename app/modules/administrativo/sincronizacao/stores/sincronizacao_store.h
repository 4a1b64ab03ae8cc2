#pragma once

#include <QObject>
#include <QString>

// Progress of the cloud sync and how often in a row the local-network server could not be
// reached: after the second failure the cloud is read-only for this device.
class SincronizacaoStore : public QObject {
    Q_OBJECT

public:
    explicit SincronizacaoStore(QObject* parent = nullptr) : QObject(parent) {}

    const QString& operacao() const { return operacao_; }
    void setOperacao(const QString& operacao) {
        if (operacao_ == operacao) return;
        operacao_ = operacao;
        emit changed();
    }

    int qtdDados() const { return qtdDados_; }
    void setQtdDados(int qtdDados) {
        if (qtdDados_ == qtdDados) return;
        qtdDados_ = qtdDados;
        emit changed();
    }

    int qtdFalhasConexaoServidorLocal() const { return qtdFalhasConexaoServidorLocal_; }
    void setQtdFalhasConexaoServidorLocal(int falhas) {
        if (qtdFalhasConexaoServidorLocal_ == falhas) return;
        qtdFalhasConexaoServidorLocal_ = falhas;
        emit changed();
    }

    bool modoNuvemReadOnly() const { return qtdFalhasConexaoServidorLocal_ > 1; }

    // Back to a new store's state: no operation, every count 0.
    void reset() {
        if (operacao_.isEmpty() && qtdDados_ == 0 && qtdFalhasConexaoServidorLocal_ == 0) return;
        operacao_.clear();
        qtdDados_ = 0;
        qtdFalhasConexaoServidorLocal_ = 0;
        emit changed();
    }

signals:
    void changed();

private:
    QString operacao_;
    int qtdDados_ = 0;
    int qtdFalhasConexaoServidorLocal_ = 0;
};
