#pragma once

#include <QCoroTask>
#include <QStringList>
#include <exception>
#include <functional>

class QWidget;
class StepStore;

// What the fiscal-document steps share: reading the failure behind an issue's wrapper, the
// button with a failed step's repairs, starting the unfinished steps again after a repair, and
// sharing a rejected document's XML.
class StepNotaFiscalHelper {
public:
    // The failure a repair reads: an issue failure's cause, any other failure itself.
    static std::exception_ptr desembrulhar(std::exception_ptr erro);

    // The failure as `E`, or null; the object lives as long as `erro` does.
    template <typename E>
    static const E* como(const std::exception_ptr& erro) {
        if (!erro) return nullptr;
        try {
            std::rethrow_exception(erro);
        } catch (const E& e) {
            return &e;
        } catch (...) {
            return nullptr;
        }
    }

    // The button at the end of a failed step's row: it pops up `opcoes` and hands the chosen
    // one to `escolher` with the button as context. None without options.
    static QWidget* botaoOpcoes(QWidget* parent, const QStringList& opcoes, bool habilitadas,
                                std::function<void(QString opcao, QWidget* context)> escolher);

    // Runs the steps that did not succeed yet, from `step`, once the current run has ended.
    static void retomar(StepStore& step);

    // Hands the XML a rejection carries to the share dialog; nothing for another failure.
    static QCoro::Task<> compartilharXml(std::exception_ptr erro);
};
