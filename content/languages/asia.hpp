/*
 * Holds what the app shows and says in six languages, each as one compile-time constant: labels,
 * thirty picture names and five cheers. catalogue.hpp copies these constants into kLanguages, and
 * find_language() picks one by an exact match on .english. Arabic and Chinese add .spoken_native,
 * and their cheers, like the Japanese ones, carry a .spoken line beside the .text on screen;
 * Bengali, Hindi and Korean leave both at the default. Picture names carry no key: a word is known
 * by its position alone, so the order must be the same in every language.
 */
#pragma once

// Arabic, the Indic languages, Chinese, Japanese and Korean.
#include "languages/language.hpp"

namespace zr::languages {

// Written without vowel marks, as Arabic is read; the voice is given the fully vowelled line, in the
// pausal form that ends a spoken exclamation.
inline constexpr Language kArabic{
    .english = "Arabic",
    .native = "العربية",
    .spoken_native = "عَرَبِي",
    .words = {.privacy_policy = "سياسة الخصوصية",
              .mail_subject = "مرحبًا!",
              .completed = "انتهينا!",
              .paused = "إيقاف مؤقت",
              .level = "المستوى",
              .pictures = {"يونيكورن", "حصان صغير", "مهر",       "حصان مجنح", "تنين",  "قلعة",
                           "قوس قزح",  "بالون",     "كعكة",      "زهرة",      "فراشة", "عربة",
                           "تاج",      "تفاحة",     "جزرة",      "حديقة",     "نجمة",  "قمر",
                           "شمس",      "غيمة",      "شجرة",      "بيت",       "قارب",  "طائرة ورقية",
                           "كرة",      "عصفور",     "قطة صغيرة", "أرنب",      "سمكة",  "هدية"}},
    .cheers = {{
        {.name = "ahsanta", .text = "أحسنت!", .spoken = "أَحْسَنْتَ"},
        {.name = "raia", .text = "رائع!", .spoken = "رَائِع"},
        {.name = "mumtaz", .text = "ممتاز!", .spoken = "مُمْتَاز"},
        {.name = "bravo", .text = "برافو!", .spoken = "بْرَافُو"},
        {.name = "anta_batal", .text = "أنت بطل!", .spoken = "أَنْتَ بَطَل"},
    }},
};

// Picture names stand six to a row, so row and column give the position: ঘুড়ি, the kite, ends the
// fourth row at 3 * 6 + 5 = 23, where the other languages here have theirs. A swapped pair would
// still compile and give two pictures the wrong word. Some places need a phrase: পক্ষীরাজ ঘোড়া,
// the winged horse of Bengali tales, is at 3, and ঘোড়ার গাড়ি, a horse cart, is the carriage at
// 11. তুমি পেরেছ uses the familiar "you", and Bengali verbs do not change with gender, so it fits
// a girl or a boy.
inline constexpr Language kBengali{
    .english = "Bengali",
    .native = "বাংলা",
    .words = {.privacy_policy = "গোপনীয়তা নীতি",
              .mail_subject = "হ্যালো!",
              .completed = "হয়ে গেছে!",
              .paused = "বিরতি",
              .level = "লেভেল",
              .pictures = {"ইউনিকর্ন", "টাট্টু ঘোড়া", "ঘোড়ার ছানা", "পক্ষীরাজ ঘোড়া", "ড্রাগন",   "দুর্গ",
                           "রংধনু",    "বেলুন",      "কেক",        "ফুল",           "প্রজাপতি", "ঘোড়ার গাড়ি",
                           "মুকুট",     "আপেল",      "গাজর",       "বাগান",        "তারা",    "চাঁদ",
                           "সূর্য",     "মেঘ",       "গাছ",        "বাড়ি",         "নৌকা",    "ঘুড়ি",
                           "বল",      "পাখি",      "বিড়ালছানা",  "খরগোশ",        "মাছ",     "উপহার"}},
    .cheers = {{
        {.name = "darun", .text = "দারুণ!"},
        {.name = "khub_bhalo", .text = "খুব ভালো!"},
        {.name = "tumi_perecho", .text = "তুমি পেরেছ!"},
        {.name = "sabash", .text = "সাবাশ!"},
        {.name = "oshadharon", .text = "অসাধারণ!"},
    }},
};

// Rows here hold eight names, so बगीचा, the garden, closes the second row at position 15, the same
// place as বাগান in kBengali. The dot below a letter changes its sound and must stay: क़ in क़िला
// is a q and फ़ in तोहफ़ा an f, while फूल has the plain ph. तुमने कर दिखाया is built with ने,
// where the verb does not agree with the person addressed, so one line serves girls and boys. Each
// cheer's .name is a plain ASCII spelling of its .text and differs from the other four.
inline constexpr Language kHindi{
    .english = "Hindi",
    .native = "हिन्दी",
    .words = {.privacy_policy = "गोपनीयता नीति",
              .mail_subject = "नमस्ते!",
              .completed = "हो गया!",
              .paused = "विराम",
              .level = "लेवल",
              .pictures =
                  {"यूनिकॉर्न", "टट्टू",    "बछेड़ा",          "उड़ने वाला घोड़ा", "ड्रैगन", "क़िला", "इंद्रधनुष", "गुब्बारा",
                   "केक",      "फूल",     "तितली",         "बग्घी",          "मुकुट",  "सेब",   "गाजर",   "बगीचा",
                   "तारा",    "चाँद",    "सूरज",           "बादल",          "पेड़",   "घर",   "नाव",    "पतंग",
                   "गेंद",      "चिड़िया", "बिल्ली का बच्चा", "खरगोश",         "मछली", "तोहफ़ा"}},
    .cheers = {{
        {.name = "shabash", .text = "शाबाश!"},
        {.name = "bahut_badhiya", .text = "बहुत बढ़िया!"},
        {.name = "tumne_kar_dikhaya", .text = "तुमने कर दिखाया!"},
        {.name = "kamaal_kar_diya", .text = "कमाल कर दिया!"},
        {.name = "wah", .text = "वाह!"},
    }},
};

// Simplified characters on screen; the voice reads pinyin with tone numbers (5 for the neutral tone).
inline constexpr Language kChinese{
    .english = "Chinese",
    .native = "中文",
    .spoken_native = "zhong1 wen2",
    .words = {.privacy_policy = "隐私政策",
              .mail_subject = "你好！",
              .completed = "完成啦！",
              .paused = "暂停",
              .level = "关卡",
              .pictures = {"独角兽", "小马", "小马驹", "飞马",   "龙",   "城堡", "彩虹",   "气球",
                           "蛋糕",   "花朵", "蝴蝶",   "马车",   "皇冠", "苹果", "胡萝卜", "花园",
                           "星星",   "月亮", "太阳",   "云朵",   "大树", "房子", "小船",   "风筝",
                           "皮球",   "小鸟", "小猫",   "小兔子", "小鱼", "礼物"}},
    .cheers = {{
        {.name = "zhen_bang", .text = "真棒！", .spoken = "zhen1 bang4"},
        {.name = "tai_hao_le", .text = "太好了！", .spoken = "tai4 hao3 le5"},
        {.name = "ni_zuo_dao_le", .text = "你做到了！", .spoken = "ni3 zuo4 dao4 le5"},
        {.name = "hao_li_hai", .text = "好厉害！", .spoken = "hao3 li4 hai4"},
        {.name = "bang_ji_le", .text = "棒极了！", .spoken = "bang4 ji2 le5"},
    }},
};

// Written as a small child reads it, mostly in kana; the voice is given the kana reading of each line.
inline constexpr Language kJapanese{
    .english = "Japanese",
    .native = "にほんご",
    .words = {.privacy_policy = "プライバシーポリシー",
              .mail_subject = "こんにちは！",
              .completed = "できた！",
              .paused = "ひとやすみ",
              .level = "レベル",
              .pictures = {"ユニコーン", "ポニー",   "こうま",   "ペガサス", "ドラゴン",   "おしろ",
                           "にじ",       "ふうせん", "ケーキ",   "おはな",   "ちょうちょ", "ばしゃ",
                           "おうかん",   "りんご",   "にんじん", "おにわ",   "おほしさま", "おつきさま",
                           "おひさま",   "くも",     "き",       "おうち",   "ふね",       "たこ",
                           "ボール",     "ことり",   "こねこ",   "うさぎ",   "おさかな",   "プレゼント"}},
    .cheers = {{
        {.name = "yoku_dekimashita", .text = "よくできました！", .spoken = "よくできました"},
        {.name = "sugoi_ne", .text = "すごいね！", .spoken = "すごいね"},
        {.name = "yatta_ne", .text = "やったね！", .spoken = "やったね"},
        {.name = "jouzu_da_ne", .text = "じょうずだね！", .spoken = "じょうずだね"},
        {.name = "erai_ne", .text = "えらいね！", .spoken = "えらいね"},
    }},
};

// Cheers in the warm informal speech that a parent uses with a small child.
inline constexpr Language kKorean{
    .english = "Korean",
    .native = "한국어",
    .words = {.privacy_policy = "개인정보 처리방침",
              .mail_subject = "안녕하세요!",
              .completed = "완성!",
              .paused = "일시정지",
              .level = "레벨",
              .pictures = {"유니콘", "조랑말", "망아지",      "페가수스", "용",     "성",   "무지개", "풍선",
                           "케이크", "꽃",     "나비",        "마차",     "왕관",   "사과", "당근",   "정원",
                           "별",     "달",     "해",          "구름",     "나무",   "집",   "배",     "연",
                           "공",     "새",     "아기 고양이", "토끼",     "물고기", "선물"}},
    .cheers = {{
        {.name = "jalhaesseo", .text = "잘했어!"},
        {.name = "choegoya", .text = "최고야!"},
        {.name = "haenaetguna", .text = "해냈구나!"},
        {.name = "meotjida", .text = "멋지다!"},
        {.name = "daedanhae", .text = "대단해!"},
    }},
};

}  // namespace zr::languages
