/*
 * Picks the player's language and the matching toast text. PlayerLanguage supplies the value that
 * callers pass to TimeoutToast, which copes with a language outside its table.
 */
#include "launcher/KelvanoTexts.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/settings/Settings.h"

namespace KelvanoTexts {

using engine::SystemLanguage;

SystemLanguage PlayerLanguage() {
    // Settings belong to the runtime, so without one the system language is the only source.
    if (engine::Runtime::Exists()) {
        engine::Settings& store = engine::Runtime::Current().settings();
        // The stored number is cast unchecked; a value that matches no language is still harmless
        // to TimeoutToast, whose lookup misses and gives English.
        if (store.HasKey("Language")) return static_cast<SystemLanguage>(store.GetInt("Language"));
    }
    return engine::Application::systemLanguage();
}

std::string TimeoutToast(SystemLanguage language) {
    // Built once, on the first call. Keep the English entry: the fallback reads it with at(),
    // which throws if it is gone.
    static const std::map<SystemLanguage, std::string> texts{
        {SystemLanguage::Korean, "포털이 응답하지 않아 게임을 시작합니다."},
        {SystemLanguage::English, "The portal is not answering, so the game starts now."},
        {SystemLanguage::Indonesian, "Portal tidak menjawab, jadi permainan dimulai sekarang."},
        {SystemLanguage::Vietnamese, "Cổng không phản hồi nên trò chơi bắt đầu ngay."},
        {SystemLanguage::ChineseTraditional, "入口網站沒有回應，遊戲現在開始。"},
        {SystemLanguage::ChineseSimplified, "门户没有回应，游戏现在开始。"},
        {SystemLanguage::Spanish, "El portal no responde, así que el juego empieza ya."},
        {SystemLanguage::Portuguese, "O portal não responde, então o jogo começa agora."},
        {SystemLanguage::Thai, "พอร์ทัลไม่ตอบสนอง เกมจึงเริ่มเลย"},
        {SystemLanguage::Japanese, "ポータルが応答しないので、ゲームを始めます。"},
        {SystemLanguage::German, "Das Portal antwortet nicht, darum startet das Spiel jetzt."},
        {SystemLanguage::French, "Le portail ne répond pas, le jeu commence donc maintenant."},
        {SystemLanguage::Russian, "Портал не отвечает, поэтому игра начинается сейчас."},
    };
    const auto found = texts.find(language);
    return found != texts.end() ? found->second : texts.at(SystemLanguage::English);
}

}  // namespace KelvanoTexts
