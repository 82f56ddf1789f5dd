#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the text lists of the corpus in tests/import/fixtures (as programs, phones and
# people make them, in their encodings and line ends) and beside each NAME.pairs, the
# pairs a person expects (the format is in corpus_test.cpp). Run it again after
# changing a list here; it writes only its own files.
import os, unicodedata
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'fixtures')
def write(name, text, encoding='utf-8', expected=None, newline='\n', bom=False):
    data = text.replace('\n', newline)
    b = data.encode(encoding)
    if bom: b = ('\ufeff').encode(encoding) + b if encoding != 'utf-16-le' else b'\xff\xfe' + b
    open(os.path.join(out, name), 'wb').write(b)
    def line(e):
        if isinstance(e, int): return '-%d\n' % e
        return (('!%d\t' % e[2]) if len(e) > 2 else '') + e[0] + '\t' + e[1] + '\n'
    open(os.path.join(out, name + '.pairs'), 'w', encoding='utf-8').write(''.join(line(e) for e in expected))

animals = [('dog','pes'),('cat','mačka'),('horse','kôň'),('cow','krava'),('pig','prasa'),('sheep','ovca'),('goat','koza'),('duck','kačica'),('hen','sliepka'),('rabbit','králik')]
food = [('bread','chlieb'),('butter','maslo'),('cheese','syr'),('milk','mlieko'),('apple','jablko'),('pear','hruška'),('plum','slivka'),('egg','vajce'),('soup','polievka'),('ice cream','zmrzlina')]
school = [('pencil','ceruzka'),('rubber','guma'),('ruler','pravítko'),('schoolbag','taška'),('desk','lavica'),('blackboard','tabuľa'),('teacher','učiteľ'),('pupil','žiak'),('lesson','hodina'),('homework','úloha')]
house = [('kitchen','kuchyňa'),('bedroom','spálňa'),('bathroom','kúpeľňa'),('window','okno'),('door','dvere'),('roof','strecha'),('chair','stolička'),('table','stôl'),('bed','posteľ'),('wardrobe','skriňa')]
colours = [('red','červený'),('blue','modrý'),('green','zelený'),('yellow','žltý'),('black','čierny'),('white','biely'),('brown','hnedý'),('grey','sivý')]
verbs = [('to run','bežať'),('to swim','plávať'),('to read','čítať'),('to write','písať'),('to sing','spievať'),('to cook','variť'),('to sleep','spať'),('to drink','piť')]
family = [('mother','mama'),('father','otec'),('sister','sestra'),('brother','brat'),('grandmother','babka'),('grandfather','dedko'),('aunt','teta'),('uncle','strýko'),('cousin','bratranec')]
weather = [('rain','dážď'),('snow','sneh'),('wind','vietor'),('cloud','oblak'),('sun','slnko'),('storm','búrka'),('fog','hmla')]
body = [('head','hlava'),('hand','ruka'),('leg','noha'),('eye','oko'),('ear','ucho'),('nose','nos'),('mouth','ústa'),('tooth','zub')]
travel = [('ticket','lístok'),('train','vlak'),('station','stanica'),('luggage','batožina'),('passport','pas'),('airport','letisko'),('journey','cesta')]

# 1 Excel in a Slovak Windows: "CSV (oddelený bodkočiarkou)", code page 1250, CR LF
write('excel_csv_semicolons.csv', 'Anglicky;Slovensky\n' + ''.join(f'{e};{s}\n' for e,s in animals), 'cp1250', animals, '\r\n')
# 2 LibreOffice Calc, CSV UTF-8, commas, a phrase quoted
l2 = food[:9] + [('thank you, sir','ďakujem')]
write('libreoffice_csv_commas.csv', 'english,slovak\n' + ''.join((f'"{e}"' if ',' in e else e) + f',{s}\n' for e,s in l2), 'utf-8', l2)
# 3 Google Sheets, tab-separated download
write('google_sheets.tsv', 'English\tSlovak\n' + ''.join(f'{e}\t{s}\n' for e,s in school), 'utf-8', school)
# 4 Excel "Unicode text": UTF-16 LE with its mark, tabs, CR LF
write('excel_unicode_text.txt', 'English\tSlovak\n' + ''.join(f'{e}\t{s}\n' for e,s in house), 'utf-16-le', house, '\r\n', bom=True)
# 5 Notepad on Windows, saved as ANSI: spaced hyphens, code page 1250
write('notepad_ansi_dashes.txt', ''.join(f'{e} - {s}\n' for e,s in colours), 'cp1250', colours, '\r\n')
# 6 A numbered list pasted from Word: en dashes from autocorrect, Notepad's UTF-8 with a mark
write('word_numbered_pasted.txt', ''.join(f'{i}.\t{e} – {s}\n' for i,(e,s) in enumerate(family,1)), 'utf-8', family, '\r\n', bom=True)
# 7 iPhone Notes, bullets
write('iphone_notes_bullets.txt', 'Slovíčka – zvieratá\n' + ''.join(f'• {e} - {s}\n' for e,s in animals[:8]), 'utf-8', [1] + animals[:8])
# 8 Google Keep checklist, copied
write('keep_checklist.txt', ''.join(('☑ ' if i % 3 == 0 else '☐ ') + f'{e} = {s}\n' for i,(e,s) in enumerate(weather)), 'utf-8', weather)
# 9 Markdown task list
write('markdown_tasks.md', ''.join(('- [x] ' if i % 2 else '- [ ] ') + f'{e} - {s}\n' for i,(e,s) in enumerate(body)), 'utf-8', body)
# 10 WhatsApp on Android: a chat with the words, and the chat's own lines
wa = '12/03/2024, 18:02 - Messages and calls are end-to-end encrypted. No one outside of this chat can read them.\n12/03/2024, 18:04 - Pani učiteľka: Slovíčka na piatok:\n' + ''.join(f'12/03/2024, 18:05 - Pani učiteľka: {e} - {s}\n' for e,s in travel)
write('whatsapp_android.txt', wa, 'utf-8', [1, 2] + travel)
# 11 WhatsApp on an iPhone: [date, time] name: message
wi = ''.join(f'[14.03.24, 19:{10+i:02d}:0{i}] Mama: {e} = {s}\n' for i,(e,s) in enumerate(food[:7]))
write('whatsapp_iphone.txt', wi, 'utf-8', food[:7])
# 12 Emoji before each word, as a pupil's phone note
em = ['🐶','🐱','🐴','🐄','🐷','🐑','🐐','🦆']
write('emoji_bullets.txt', ''.join(f'{em[i]} {e} – {s}\n' for i,(e,s) in enumerate(animals[:8])), 'utf-8', animals[:8])
# 13 TextEdit on an old Mac: Mac Central European, CR line ends
write('mac_central_european.txt', ''.join(f'{e} - {s}\n' for e,s in school), 'mac-latin2', school, '\r')
# 14 A DOS editor: IBM 852, equals signs
write('dos_ibm852.txt', ''.join(f'{e} = {s}\n' for e,s in house), 'cp852', house, '\r\n')
# 15 A Linux editor in an ISO-8859-2 locale, tabs
write('linux_iso88592.txt', ''.join(f'{e}\t{s}\n' for e,s in weather), 'iso8859-2', weather)
# 16 Columns aligned with blanks in a fixed-width editor
write('aligned_columns.txt', 'ENGLISH         SLOVAK\n' + ''.join(f'{e:<16}{s}\n' for e,s in verbs), 'utf-8', verbs)
# 17 A pupil's notebook: several pairs on a line
l17 = colours
write('pairs_on_a_line.txt', 'red - červený, blue - modrý, green - zelený\nyellow - žltý, black - čierny\nwhite - biely, brown - hnedý, grey - sivý\n', 'utf-8', l17)
# 18 A worksheet's two columns side by side, tab-separated
l18 = body
write('two_columns_side_by_side.txt', ''.join(f'{body[i][0]}\t{body[i][1]}\t{body[i+4][0]}\t{body[i+4][1]}\n' for i in range(4)), 'utf-8',
      [p for i in range(4) for p in (body[i], body[i+4])])
# 19 Pronunciation between slashes, from a dictionary site
pr = [('cat','/kæt/','mačka'),('dog','/dɒɡ/','pes'),('horse','/hɔːs/','kôň'),('cow','/kaʊ/','krava'),('sheep','/ʃiːp/','ovca'),('goat','/ɡəʊt/','koza')]
write('pronunciation_slashes.txt', ''.join(f'{e} {p} - {s}\n' for e,p,s in pr), 'utf-8', [(e,s) for e,p,s in pr])
# 20 Pronunciation in brackets and parts of speech
ps = [('run','[rʌn]','(v)','bežať'),('happy','[ˈhæpi]','(adj)','šťastný'),('quickly','[ˈkwɪkli]','(adv)','rýchlo'),('table','[ˈteɪbl]','(n)','stôl'),('under','[ˈʌndə]','(prep)','pod'),('sing','[sɪŋ]','(v)','spievať')]
write('brackets_and_parts_of_speech.txt', ''.join(f'{e} {p} {m} – {s}\n' for e,p,m,s in ps), 'utf-8', [(e,s) for e,p,m,s in ps])
# 21 Learning notes stay on the English side
ln = [('child (pl. children)','dieťa'),('mouse (pl. mice)','myš'),('to learn (sa)','učiť'),('go (went, gone)','ísť'),('tooth (pl. teeth)','zub'),('foot (pl. feet)','chodidlo')]
write('learning_notes.txt', ''.join(f'{e} - {s}\n' for e,s in ln), 'utf-8', ln)
# 22 Slovak first, as a pupil writes it
write('slovak_first.txt', ''.join(f'{s} - {e}\n' for e,s in animals), 'utf-8', animals)
# 23 A teacher's file: a title, lessons, blank lines
t23 = 'Angličtina – 5. ročník\n\nLekcia 1\ndog - pes\ncat - mačka\nhorse - kôň\n\nLekcia 2\nred - červený\nblue - modrý\ngreen - zelený\n'
write('teacher_lessons.txt', t23, 'utf-8', [1, 3, ('dog','pes'),('cat','mačka'),('horse','kôň'), 8, ('red','červený'),('blue','modrý'),('green','zelený')])
# 24 Letters lost: saved by a program without the Slovak letters
lost = [('dog','pes'),('cat','ma?ka',2),('horse','k??',3),('cow','krava'),('red','?erven?',5),('milk','mlieko')]
write('letters_lost.txt', ''.join(f'{e};{s}\n' for e,s,*_ in lost), 'ascii', [(e, {'ma?ka':'mačka','k??':'kôň','?erven?':'červený'}.get(s,s), *r) for e,s,*r in lost])
# 25 Decomposed letters, as macOS writes some text
write('decomposed_letters.txt', unicodedata.normalize('NFD', ''.join(f'{e}\t{s}\n' for e,s in family)), 'utf-8', family)
# 26 A flash-card program's text export
fc = '#separator:tab\n#html:true\n#deck column:3\n' + ''.join(f'<b>{e}</b>\t{s}\tTravel\n' for e,s in travel)
write('flashcards_export.txt', fc, 'utf-8', travel)
# 27 A flash-card site's custom export: all pairs on one line
write('cards_one_line.txt', ''.join(f'{e},{s};' for e,s in verbs), 'utf-8', verbs)
# 28 Quoted e-mail
write('email_quoted.txt', 'Dobrý deň, posielam slovíčka:\n\n' + ''.join(f'> {e} - {s}\n' for e,s in weather), 'utf-8', [1] + weather)
# 29 Lettered list with colons
write('lettered_colons.txt', ''.join(f'{chr(97+i)}) {e}: {s}\n' for i,(e,s) in enumerate(food)), 'utf-8', food)
# 30 Numbers and parentheses in a spreadsheet's three columns: number;english;slovak
write('numbered_columns.csv', ''.join(f'{i};{e};{s}\n' for i,(e,s) in enumerate(house,1)), 'cp1250', house, '\r\n')
# 31 Phone notes with arrows
write('arrows_phone_notes.txt', ''.join(f'{e} → {s}\n' for e,s in family[:7]), 'utf-8', family[:7])
# 32 Typed arrows
write('typed_arrows.txt', ''.join(f'{e} -> {s}\n' for e,s in body), 'utf-8', body)
# 33 A colon with blanks on both sides
write('spaced_colons.txt', ''.join(f'{e} : {s}\n' for e,s in travel), 'utf-8', travel)
# 34 Columns aligned with tabs, more than one where a word is short
write('tabs_aligned.txt', ''.join(f'{e}' + '\t' * (3 - len(e) // 8) + f'{s}\n' for e,s in school), 'utf-8', school)
# 35 Excel keeps empty columns: semicolons after the last word
write('excel_trailing_semicolons.csv', 'Anglicky;Slovensky;;;\n' + ''.join(f'{e};{s};;;\n' for e,s in weather), 'cp1250', weather, '\r\n')
# 36 Excel's "CSV UTF-8": a byte-order mark, quoted phrases
l36 = [('good morning','ráno'),('good night, sleep well','dobrú'),('excuse me','prepáčte'),('thank you','ďakujem'),('you are welcome','prosím')]
write('excel_csv_utf8.csv', 'English,Slovak\n' + ''.join((f'"{e}"' if ',' in e else e) + f',{s}\n' for e,s in l36), 'utf-8', l36, '\r\n', bom=True)
# 37 A header line written as a pair
write('header_with_dash.txt', 'ANGLICKY - SLOVENSKY\n' + ''.join(f'{e} - {s}\n' for e,s in colours), 'utf-8', colours)
# 38 Numbers in parentheses
write('numbers_in_parentheses.txt', ''.join(f'({i}) {e} – {s}\n' for i,(e,s) in enumerate(food,1)), 'utf-8', food)
# 39 Slovak phrases a quiz cannot split: reported, the rest read
l39 = [('to look after','starať sa',1),('to wake up','zobudiť sa',2),('to read','čítať'),('to write','písať'),('to sing','spievať'),('to swim','plávať')]
write('slovak_phrases.txt', ''.join(f'{e} – {s}\n' for e,s,*_ in l39), 'utf-8', l39)
# 40 WhatsApp on an iPhone, with the marks it puts before attachments
wl = ''.join(f'[15.03.24, 08:{10+i:02d}:11] Ocko: {e} - {s}\n' for i,(e,s) in enumerate(house[:6])) + '\u200e[15.03.24, 08:20:00] Ocko: \u200eimage omitted\n'
write('whatsapp_iphone_attachment.txt', wl, 'utf-8', house[:6] + [7])
# 41 Slovak first, numbered, equals
write('numbered_slovak_first.txt', ''.join(f'{i}. {s} = {e}\n' for i,(e,s) in enumerate(school,1)), 'utf-8', school)
# 42 A Word table saved as text: tabs and a Slovak header
write('word_table_as_text.txt', 'Slovíčko\tPreklad\n' + ''.join(f'{e}\t{s}\n' for e,s in verbs), 'cp1250', verbs, '\r\n')
# 43 Copied from a web page: no-break spaces before the dashes, one inside a phrase
l43 = [('teacher','učiteľ'),('pupil','žiak'),('ice\u00a0cream','zmrzlina'),('lesson','hodina'),('break','prestávka')]
write('web_page_copied.txt', ''.join(f'{e}\u00a0– {s}\n' for e,s in l43), 'utf-8', [(e.replace('\u00a0',' '),s) for e,s in l43])
# 44 A word-card site's export: term, tab, definition, a card a line
write('card_site_tabs.txt', ''.join(f'{e}\t{s}\n' for e,s in travel + weather[:3]), 'utf-8', travel + weather[:3])
