#include <QtGlobal>

// The platform's headers before Qt's: GIO names a field `signals`, which Qt's object headers define.
#if defined(Q_OS_WIN)
#include <windows.h>
#include <mmsystem.h>
#else
#include <canberra.h>
#include <gio/gio.h>
#endif

#include "platform/ClickSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString ClickSound::shippedSound()
{
    const QString name = QStringLiteral("quelo/sounds/click.wav");
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + name;
    if (QCoreApplication::instance() && QFile::exists(besideProgram))
        return QDir::cleanPath(besideProgram);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
}

#if defined(Q_OS_WIN)

// Windows keeps the on/off switch per event in its sound settings: an event without a sound
// plays nothing.
bool ClickSound::wanted()
{
    return true;
}

ClickSound::Played ClickSound::play()
{
    return PlaySoundW(L"Navigating", nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT) ? Played::themeSound
                                                                                   : Played::nothing;
}

#else

namespace {
constexpr const char *soundSchema = "org.gnome.desktop.sound";
constexpr const char *feedbackKey = "input-feedback-sounds";

// The desktop's sound settings, or nullptr on a system without their schema.
GSettings *soundSettings()
{
    static GSettings *const settings = []() -> GSettings * {
        GSettingsSchemaSource *source = g_settings_schema_source_get_default();
        GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, soundSchema, TRUE) : nullptr;
        if (!schema)
            return nullptr;
        const bool complete = g_settings_schema_has_key(schema, feedbackKey) && g_settings_schema_has_key(schema, "theme-name");
        g_settings_schema_unref(schema);
        return complete ? g_settings_new(soundSchema) : nullptr;
    }();
    return settings;
}

ca_context *player()
{
    static ca_context *const context = []() -> ca_context * {
        ca_context *made = nullptr;
        if (ca_context_create(&made) != CA_SUCCESS)
            return nullptr;
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, "Quelo", CA_PROP_APPLICATION_ID, QUELO_APP_ID, nullptr);
        return made;
    }();
    return context;
}
}

bool ClickSound::wanted()
{
    GSettings *settings = soundSettings();
    return settings && g_settings_get_boolean(settings, feedbackKey);
}

ClickSound::Played ClickSound::play()
{
    if (!wanted())
        return Played::nothing;
    ca_context *context = player();
    if (!context)
        return Played::nothing;
    gchar *theme = g_settings_get_string(soundSettings(), "theme-name");
    const int result = ca_context_play(context, 0, CA_PROP_EVENT_ID, "button-pressed", CA_PROP_EVENT_DESCRIPTION,
                                       "Button pressed", CA_PROP_CANBERRA_XDG_THEME_NAME, theme, nullptr);
    g_free(theme);
    if (result != CA_ERROR_NOTFOUND)
        return result == CA_SUCCESS ? Played::themeSound : Played::nothing;
    const QString shipped = shippedSound();
    if (shipped.isEmpty())
        return Played::nothing;
    return ca_context_play(context, 0, CA_PROP_MEDIA_FILENAME, QFile::encodeName(shipped).constData(),
                           CA_PROP_EVENT_DESCRIPTION, "Button pressed", nullptr) == CA_SUCCESS
               ? Played::shippedSound
               : Played::nothing;
}

#endif
