/*
 * Five Language constants cover both ways of giving the voice its lines. Thai fills spoken_native
 * and the spoken field of each cheer, so voice_native and voice_line return phonemes there, while
 * the other four leave those fields empty and get their written text back. The written text still
 * goes to the lists in both cases: cheer_entries emits "เก่งมาก!" for "keng_mak", not its
 * phonemes. A change to a Thai cheer therefore means changing text and spoken together.
 */
#pragma once

// The languages of Southeast Asia.
#include "languages/language.hpp"

namespace zr::languages {

// Two words here look like something else to a reader without Filipino: "Lobo" is the balloon of
// puzzle "08", and "Puno" is the tree of puzzle "21". "Araw" and "Buwan" also mean day and month,
// and stand here for the sun and the moon at "19" and "20". Check a word against its index before
// correcting it, because the id comes from the position and not from the meaning.
inline constexpr Language kFilipino{
    .english = "Filipino",
    .native = "Filipino",
    .words = {.privacy_policy = "Patakaran sa privacy",
              .mail_subject = "Kumusta!",
              .completed = "Tapos na!",
              .paused = "Nakahinto",
              .level = "Antas",
              .pictures = {"Unicorn",   "Poni",     "Bisiro", "Pegasus",  "Dragon",   "Kastilyo",
                           "Bahaghari", "Lobo",     "Keyk",   "Bulaklak", "Paruparo", "Karwahe",
                           "Korona",    "Mansanas", "Karot",  "Hardin",   "Bituin",   "Buwan",
                           "Araw",      "Ulap",     "Puno",   "Bahay",    "Bangka",   "Saranggola",
                           "Bola",      "Ibon",     "Kuting", "Kuneho",   "Isda",     "Regalo"}},
    .cheers = {{
        {.name = "magaling", .text = "Magaling!"},
        {.name = "ang_galing_mo", .text = "Ang galing mo!"},
        {.name = "nagawa_mo", .text = "Nagawa mo!"},
        {.name = "yehey", .text = "Yehey!"},
        {.name = "ayos", .text = "Ayos!"},
    }},
};

// The languages screen lists this one as "Bahasa Indonesia", while its title is found under
// "Indonesian", so the two fields cannot be swapped. Twenty of the thirty picture names are the
// same as in Malay and ten differ, among them "Balon" against "Belon" and "Kelinci" against
// "Arnab". A correction in one list is thus not automatically right for the other.
inline constexpr Language kIndonesian{
    .english = "Indonesian",
    .native = "Bahasa Indonesia",
    .words = {.privacy_policy = "Kebijakan privasi",
              .mail_subject = "Halo!",
              .completed = "Selesai!",
              .paused = "Jeda",
              .level = "Level",
              .pictures = {"Unicorn",  "Kuda poni", "Anak kuda",   "Pegasus", "Naga",      "Kastil",
                           "Pelangi",  "Balon",     "Kue",         "Bunga",   "Kupu-kupu", "Kereta kuda",
                           "Mahkota",  "Apel",      "Wortel",      "Taman",   "Bintang",   "Bulan",
                           "Matahari", "Awan",      "Pohon",       "Rumah",   "Perahu",    "Layang-layang",
                           "Bola",     "Burung",    "Anak kucing", "Kelinci", "Ikan",      "Hadiah"}},
    .cheers = {{
        {.name = "hebat", .text = "Hebat!"},
        {.name = "bagus_sekali", .text = "Bagus sekali!"},
        {.name = "kamu_berhasil", .text = "Kamu berhasil!"},
        {.name = "pintar", .text = "Pintar!"},
        {.name = "hore", .text = "Hore!"},
    }},
};

// "Kuda padi" is the pony, and the title in kTitles uses the same words, so a new choice here
// should be carried over there. The sound name "hebat" also exists in Indonesian with the same
// text, but it belongs to this language's own speech folder. "Lobak merah", the carrot of puzzle
// "15", is one entry with a space in it. Spaces are fine in text, and only the cheers' names must
// do without them.
inline constexpr Language kMalay{
    .english = "Malay",
    .native = "Bahasa Melayu",
    .words = {.privacy_policy = "Dasar privasi",
              .mail_subject = "Helo!",
              .completed = "Selesai!",
              .paused = "Jeda",
              .level = "Tahap",
              .pictures = {"Unikorn",  "Kuda padi", "Anak kuda",   "Pegasus", "Naga",      "Istana",
                           "Pelangi",  "Belon",     "Kek",         "Bunga",   "Rama-rama", "Kereta kuda",
                           "Mahkota",  "Epal",      "Lobak merah", "Taman",   "Bintang",   "Bulan",
                           "Matahari", "Awan",      "Pokok",       "Rumah",   "Perahu",    "Layang-layang",
                           "Bola",     "Burung",    "Anak kucing", "Arnab",   "Ikan",      "Hadiah"}},
    .cheers = {{
        {.name = "syabas", .text = "Syabas!"},
        {.name = "bagus", .text = "Bagus!"},
        {.name = "kamu_berjaya", .text = "Kamu berjaya!"},
        {.name = "hebat", .text = "Hebat!"},
        {.name = "pandainya", .text = "Pandainya!"},
    }},
};

// The Thai voice misreads vowels written before their consonant, so each line is also given as its
// phonemes, with the tone after the vowel: 1 mid, 2 low, 3 falling, 4 high, 5 rising.
inline constexpr Language kThai{
    .english = "Thai",
    .native = "ไทย",
    .spoken_native = "[[ph'a:1 s'a:5 th'ai1]]",
    .words = {.privacy_policy = "นโยบายความเป็นส่วนตัว",
              .mail_subject = "สวัสดี",
              .completed = "เสร็จแล้ว!",
              .paused = "หยุดชั่วคราว",
              .level = "ด่าน",
              .pictures = {"ยูนิคอร์น", "ม้าโพนี่",   "ลูกม้า",     "ม้าบิน",   "มังกร", "ปราสาท", "สายรุ้ง", "ลูกโป่ง",
                           "เค้ก",    "ดอกไม้",   "ผีเสื้อ",     "รถม้า",   "มงกุฎ", "แอปเปิล", "แครอท", "สวน",
                           "ดาว",    "พระจันทร์", "พระอาทิตย์", "ก้อนเมฆ", "ต้นไม้", "บ้าน",    "เรือ",   "ว่าว",
                           "ลูกบอล",  "นก",      "ลูกแมว",    "กระต่าย", "ปลา",  "ของขวัญ"}},
    .cheers = {{
        {.name = "keng_mak", .text = "เก่งมาก!", .spoken = "[[k'e2N m'a:3k]]"},
        {.name = "yiam_loei", .text = "เยี่ยมเลย!", .spoken = "[[j'ia3m l'@:j1]]"},
        {.name = "tham_dai_laeo", .text = "ทำได้แล้ว!", .spoken = "[[th'am1 d'ai3 l'E:w4]]"},
        {.name = "sut_yot", .text = "สุดยอด!", .spoken = "[[s'ut2 j'O:t3]]"},
        {.name = "chaiyo", .text = "ไชโย!", .spoken = "[[ch'ai1 j'o:1]]"},
    }},
};

// A parent speaks to a small child as "con".
inline constexpr Language kVietnamese{
    .english = "Vietnamese",
    .native = "Tiếng Việt",
    .words = {.privacy_policy = "Chính sách quyền riêng tư",
              .mail_subject = "Xin chào!",
              .completed = "Hoàn thành!",
              .paused = "Tạm dừng",
              .level = "Màn",
              .pictures = {"Kỳ lân",     "Ngựa pony", "Ngựa con", "Ngựa bay", "Rồng",       "Lâu đài",
                           "Cầu vồng",   "Bóng bay",  "Bánh kem", "Bông hoa", "Con bướm",   "Xe ngựa",
                           "Vương miện", "Quả táo",   "Cà rốt",   "Khu vườn", "Ngôi sao",   "Mặt trăng",
                           "Mặt trời",   "Đám mây",   "Cái cây",  "Ngôi nhà", "Con thuyền", "Cánh diều",
                           "Quả bóng",   "Chú chim",  "Mèo con",  "Thỏ con",  "Con cá",     "Món quà"}},
    .cheers = {{
        {.name = "gioi_qua", .text = "Giỏi quá!"},
        {.name = "tuyet_voi", .text = "Tuyệt vời!"},
        {.name = "con_lam_duoc_roi", .text = "Con làm được rồi!"},
        {.name = "hoan_ho", .text = "Hoan hô!"},
        {.name = "gioi_lam", .text = "Giỏi lắm!"},
    }},
};

}  // namespace zr::languages
