#include "ThemeImportState.h"

#include "ThemeCode.h"

QueloTheme *ThemeImportState::readCode(const QString &text)
{
    std::unique_ptr<QueloTheme> theme = ThemeCode::decode(text);
    if (!theme) {
        if (m_errorText.isEmpty()) {
            m_errorText = QStringLiteral("Invalid theme code");
            emit errorTextChanged();
        }
        return nullptr;
    }
    theme->setParent(this);
    return theme.release();
}
